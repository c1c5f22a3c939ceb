#include "engine/engine.h"

#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/tween.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/gfx/graphics.h"
#include "engine/io/asset_loader.h"
#include "engine/io/http_client.h"
#include "engine/scene/input.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"

namespace corvane {

Engine::Engine() {
  Service<Console>();  // First in, last out: every other service can log to its end.
  RegisterSceneTypes();
  RegisterGraphicsTypes();
  RegisterAnimationTypes();
  RegisterCanvasTypes();
  // The workers decode what the frame asked for, and can begin on its dependencies.
  Service<Graphics>().whileRasterising = [this] {
    if (!lockstep) Service<AssetLoader>().Advance();
  };
}

Engine::~Engine() {
  Service<Jobs>().Stop();
  Service<World>().Clear();
}

void Engine::RunFrame(double seconds, bool draw) {
  World& world = Service<World>();
  Service<Time>().Advance(seconds);

  Service<Input>().BeginFrame();
  DispatchUiInput();

  world.RunStarts();
  world.RunFixedSteps();
  world.RunFrames();
  DeliverLoads();
  Service<Routines>().ResumeAfterUpdates();

  StepAnimators();
  StepTweens();
  world.RunLateFrames();
  StepCloth();

  // Drawing can take long, above all the first frame of a scene, whose shaders the driver
  // compiles. The files that the updates asked for are decoded meanwhile, and their dependencies
  // are begun before drawing, so that the workers need not wait for it.
  if (!lockstep) Service<AssetLoader>().Advance();
  if (draw) RunGuarded("drawing", [] { Service<Graphics>().DrawScreen(); });

  Service<Routines>().ResumeAtEndOfFrame();
  if (!lockstep) Service<AssetLoader>().Advance();
  world.FreeDestroyed();
}

bool Engine::IsLoading() const {
  return Service<HttpClient>().Busy() || Service<Jobs>().Busy() || Service<AssetLoader>().Busy();
}

// In the order in which a fetched asset passes through them.
void Engine::DeliverLoads() const {
  const auto deliver = [this](auto& stage) {
    if (lockstep) stage.Wait();
    stage.Deliver();
  };
  deliver(Service<HttpClient>());
  deliver(Service<Jobs>());
  deliver(Service<AssetLoader>());
}

}  // namespace corvane
