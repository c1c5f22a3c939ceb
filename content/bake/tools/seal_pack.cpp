/*
 * Writes a baked pack's version list, then checks the pack and prints the faults found. The list
 * stays written even if there are faults, which make the exit code 1.
 */
#include <fmt/format.h>

#include <exception>

#include "bake/check/check.h"
#include "framework/resource_publishing.h"

int main(int argc, char** argv) try {
  if (argc != 2) {
    fmt::print(stderr, "usage: seal_pack PACK\nChecks a baked pack and writes its version list.\n");
    return 2;
  }
  corvane::WritePackageList(argv[1]);
  const std::vector<std::string> faults = corvane::bake::CheckPack(argv[1]);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
