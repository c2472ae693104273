/*
 * Checks the wrappers around files, locks, threads, ticks, libraries and random numbers. They run
 * on the real system, except that the deadline test moves a FakeClock by hand instead of waiting.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "foundation/files.h"
#include "foundation/os/event.h"
#include "foundation/os/folders.h"
#include "foundation/os/library.h"
#include "foundation/os/lock.h"
#include "foundation/os/random.h"
#include "foundation/os/thread.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "support/test_bytes.h"
#include "support/test_links.h"

namespace sdtapi::test {
namespace {

TEST(Files, SaveReplacesAndLoadReadsBack) {
  const TempFolder folder;
  // A missing file gives no value, whereas an empty one, below, gives a value of size 0.
  EXPECT_FALSE(load_file("a"));
  // Line ends, the old end-of-file mark and a NUL: text mode or a C string would alter or cut
  // these bytes.
  ASSERT_TRUE(save_file("a", bytes("0D0A1A00")));
  EXPECT_EQ(hex(load_file("a").value().view()), "0D0A1A00");
  ASSERT_TRUE(save_file("a", {}));
  EXPECT_EQ(load_file("a").value().size(), 0U);

  // Saving does not create the missing parent folder.
  EXPECT_FALSE(save_file("folder/a", {}));
  EXPECT_TRUE(make_dir("folder"));
  EXPECT_FALSE(make_dir("folder"));
  EXPECT_FALSE(load_file("folder"));
}

TEST(Lock, ExcludesOtherThreadsButNotItsHolder) {
  Lock lock;
  int count = 0;
  const auto work = [&] {
    for (int i = 0; i < 2000; ++i) {
      const LockGuard outer(lock);
      // A lock that its holder cannot enter twice would hang here.
      const LockGuard inner(lock);
      ++count;
    }
  };
  {
    // Leaving the braces waits for the thread, so the count is final when read: 2 * 2000. It is
    // not atomic, so a failing lock would tend to lose increments.
    const Thread other(work);
    work();
  }
  EXPECT_EQ(count, 4000);
}

TEST(Lock, KeepsAnotherThreadWaitingUntilItsHolderLeaves) {
  Lock lock;
  Event trying;
  Event inside;
  lock.Enter();
  const Thread other([&] {
    trying.Set();
    const LockGuard guard(lock);
    inside.Set();
  });
  const bool tried = trying.Wait(kPatienceMs);
  // This wait is expected to run out, hence the short limit. The lock is left before the checks so
  // that the other thread can go on.
  const bool let_in = inside.Wait(kBrieflyMs);
  lock.Leave();
  EXPECT_TRUE(tried);
  EXPECT_FALSE(let_in);
  EXPECT_TRUE(inside.Wait(kPatienceMs));
}

TEST(Thread, KeepsAnExceptionFromEndingTheProcess) {
  Thread thread([] { throw std::runtime_error("lost"); });
  // An exception that escaped the thread's function would end the whole process before this
  // returns.
  thread.Wait();
  EXPECT_TRUE(thread.started());
}

TEST(Deadline, CountsDownAcrossTheWrapOfTheTicks) {
  FakeClock clock;
  const Deadline deadline(300);
  clock.Advance(299);
  // 300 - 299 leaves 1 ms; two more make 301, past the end.
  EXPECT_EQ(deadline.remaining_ms(), 1);
  clock.Advance(2);
  EXPECT_TRUE(deadline.expired());
  EXPECT_TRUE(Deadline(-1).expired());
}

TEST(Library, ThatIsMissingHasNoSymbols) {
  const Library library("no-such-library.dll");
  EXPECT_FALSE(library.loaded());
  // The name exists in Windows itself, so null shows that the search does not turn to other loaded
  // modules.
  EXPECT_EQ(library.GetSymbol<void (*)()>("GetTickCount"), nullptr);
}

TEST(Random, DiffersEachTimeAndLeavesTheHostsGeneratorAlone) {
  std::srand(1);
  const int expected = std::rand();
  std::srand(1);
  Bytes first(16);
  Bytes second(16);
  ASSERT_TRUE(fill_random(first) && fill_random(second));
  EXPECT_NE(first, second);
  // The same seed gives the same first number, unless fill_random() drew from this generator or
  // seeded it.
  EXPECT_EQ(std::rand(), expected);
}

}  // namespace
}  // namespace sdtapi::test
