/*
 * Plans the model jobs and runs them on the three given paths, passing on the optional job-name
 * part. Exits with 2 on wrong usage and 1 on an exception.
 */
#include <fmt/format.h>

#include <exception>

#include "bake/models/plan.h"

int main(int argc, char** argv) try {
  if (argc < 4 || argc > 5) {
    fmt::print(stderr, "usage: bake_models SOURCES PACK LEDGERS [PART-OF-A-JOB-NAME]\n");
    return 2;
  }
  const corvane::bake::Plan plan = corvane::bake::PlanModels();
  const int ran = RunJobs(plan.jobs, {argv[1], argv[2], argv[3]}, argc == 5 ? argv[4] : "");
  fmt::print("Baked {} of {} jobs\n", ran, plan.jobs.size());
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
