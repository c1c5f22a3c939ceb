/*
 * Makes either the icons, as a job run through RunJobs, or the contact sheets, which are written
 * straight to a folder. Both take the catalogue from the model plan. Exits with 2 on wrong usage
 * and 1 on an exception.
 */
#include <fmt/format.h>

#include <exception>

#include "bake/kit/files.h"
#include "bake/models/plan.h"
#include "bake/pictures/pictures.h"

int main(int argc, char** argv) try {
  using namespace corvane::bake;
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "icons" && argc == 5) {
    const Job job{"icons", {".", "../ui/backgrounds", "../../src/engine/gfx"}, [&](Files& files) {
                    // The studio is opened inside the job's work, so the engine starts only when
                    // the job is run.
                    Studio studio(argv[3], PlanModels().decorations);
                    AddIcons(files, studio);
                  }};
    RunJobs({&job, 1}, {argv[2], argv[3], argv[4]});
  } else if (command == "sheets" && argc == 4) {
    Studio studio(argv[2], PlanModels().decorations);
    Files sheets;
    AddContactSheets(sheets, studio);
    for (const auto& [name, bytes] : sheets)
      WriteWholeFile(std::filesystem::path(argv[3]) / name, bytes);
  } else {
    fmt::print(stderr,
               "usage: bake_pictures icons SOURCES PACK LEDGERS\n       bake_pictures sheets PACK "
               "FOLDER\n");
    return 2;
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
