#include "engine/engine.h"

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/gfx/graphics.h"
#include "engine/io/asset_loader.h"
#include "engine/scene/input.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"

namespace corvane {

Engine::Engine() {
  Service<Console>();  // First in, last out: every other service can log to its end.
  RegisterSceneTypes();
  RegisterGraphicsTypes();
}

Engine::~Engine() {
  Service<Jobs>().Stop();
  Service<World>().Clear();
}

void Engine::RunFrame(double seconds, bool draw) {
  World& world = Service<World>();
  Service<Time>().Advance(seconds);

  Service<Input>().BeginFrame();

  world.RunStarts();
  world.RunFixedSteps();
  world.RunFrames();
  Service<Jobs>().Deliver();
  Service<AssetLoader>().Deliver();
  Service<Routines>().ResumeAfterUpdates();

  world.RunLateFrames();

  if (draw) RunGuarded("drawing", [] { Service<Graphics>().DrawScreen(); });

  Service<Routines>().ResumeAtEndOfFrame();
  world.FreeDestroyed();
}

}  // namespace corvane
