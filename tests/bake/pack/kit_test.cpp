/*
 * Checks what the bake is built on: surfaces made from distance fields, jobs that are redone only
 * when needed, and output that stays the same when a job is repeated. The job test is one long
 * sequence in a temporary folder, where each step relies on what the steps before it left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "bake/kit/files.h"
#include "bake/kit/job.h"
#include "bake/kit/surface.h"
#include "bake/models/plan.h"
#include "engine/core/error.h"
#include "support/paths.h"

namespace corvane::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Polygonise, GivesAClosedOutwardSurfaceThatACutOpensExactly) {
  const Field ring = [](vec3 p) { return Torus(p, vec3(0), {0, 1, 0}, 0.2f, 0.05f); };
  const Surface whole = Polygonise(ring, Region::Around(vec3(0), 0.3f), 0.008f);
  std::set<std::pair<uint32_t, uint32_t>> edges;
  float volume = 0;
  for (size_t i = 0; i < whole.indices.size(); i += 3) {
    const auto corner = [&](int k) { return whole.vertices[whole.indices[i + k]].position; };
    // Signed tetrahedra towards the origin add up to the enclosed volume, about 0.00987 for this
    // ring. With the triangles wound inwards the sum would be negative.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    for (int k = 0; k < 3; ++k)
      edges.insert({whole.indices[i + k], whole.indices[i + (k + 1) % 3]});
  }
  EXPECT_TRUE(std::ranges::all_of(edges, [&](auto edge) {
    return edges.contains({edge.second, edge.first});
  }));
  EXPECT_NEAR(volume, 2 * kPi * kPi * 0.2f * 0.05f * 0.05f, 1e-4f);

  const Surface cut =
      Polygonise(ring, Region::Around(vec3(0), 0.3f), 0.008f, [](vec3 p) { return p.x - 0.0123f; });
  // The edge must meet the cutting plane to within 2e-5, far finer than the 0.008 cell, so a cut
  // along whole cells would fail.
  EXPECT_NEAR(BoundsOf(cut).max.x, 0.0123f, 2e-5f);
}

TEST(RunJobs, RedoesOnlyWhatChangedAndRemovesWhatNothingMakes) {
  const TempFolder root;
  const BakeFolders folders{root.Path() / "sources", root.Path() / "pack", root.Path() / "ledgers"};
  for (const char* folder : {"kit", "hats", "shoes"})
    root.Write(fmt::format("sources/{}/a.cpp", folder), "1");
  std::vector<Job> jobs = {{"hat", {"hats"}, [](Files& files) { files["hat.txt"] = "felt"; }},
                           {"shoe", {"shoes"}, [](Files& files) { files["shoe.txt"] = "suede"; }}};
  EXPECT_EQ(RunJobs(jobs, folders, "sho"), 1);
  // The filtered run made the shoe alone, so one job is left here and none on the next run.
  EXPECT_EQ(RunJobs(jobs, folders), 1);
  EXPECT_EQ(RunJobs(jobs, folders), 0);

  root.Write("sources/hats/a.cpp", "2");
  EXPECT_EQ(RunJobs(jobs, folders), 1);
  // Neither job names kit, yet a change there redoes both.
  root.Write("sources/kit/a.cpp", "2");
  EXPECT_EQ(RunJobs(jobs, folders), 2);
  root.Write("pack/shoe.txt", "scuffed");
  EXPECT_EQ(RunJobs(jobs, folders), 1);
  EXPECT_EQ(ReadWholeFile(folders.pack / "shoe.txt"), "suede");

  // With its job gone, shoe.txt has to disappear from the pack on the next run.
  jobs.pop_back();
  RunJobs(jobs, folders);
  EXPECT_THAT(FilesBelow(folders.pack), testing::ElementsAre(folders.pack / "hat.txt"));

  jobs.push_back({"glove", {}, [](Files&) { Fail("no thumb"); }});
  EXPECT_THAT([&] { RunJobs(jobs, folders); }, ThrowsMessage<Error>(HasSubstr("glove: no thumb")));
}

TEST(Baking, GivesTheSameBytesTwice) {
  const Plan plan = PlanModels();
  for (const std::string name :
       {"female_shoes_shoes_1_1", "male_hairs_hairs_base", "avatars", "CharacterDec"}) {
    const auto job = std::ranges::find(plan.jobs, name, &Job::name);
    ASSERT_NE(job, plan.jobs.end()) << name;
    Files first, second;
    job->make(first);
    // Both runs share one process, so state carried over from the first would show in the second.
    job->make(second);
    EXPECT_TRUE(!first.empty() && first == second) << name;
  }
}

}  // namespace
}  // namespace corvane::bake
