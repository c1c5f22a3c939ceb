#include <gtest/gtest.h>

#include <thread>

// The tests run on a thread of their own, which has ended when the leak checker looks at the
// process. The GL driver's compiler leaves an entry in the dynamic TLS of each thread that draws,
// and the checker, walking it at exit, crashes now and then; an ended thread is not walked.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int result = 1;
  std::thread([&result] { result = RUN_ALL_TESTS(); }).join();
  return result;
}
