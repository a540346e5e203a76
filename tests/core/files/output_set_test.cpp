/*
 * Writes groups of files through OutputSet and checks that a run replaces all its targets or none
 * of them. Add opens a file for a target and hands it back for writing; the target keeps its old
 * bytes until Commit, which returns zero or an error code, and failedName then tells which target
 * was at fault. The fixture gives each test four old outputs in a folder of its own, and the tests
 * that provoke a failure end by comparing that folder with its first state.
 */
#include "core/files/output_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "core/files/file_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_context.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// A sorted set makes the comparison independent of the order in which the directory is read, and a
// stray temporary file shows up as an extra name.
std::set<std::string> NamesIn(const TempFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  // st_mode also carries the file type; the mask leaves the permission bits, which can be compared
  // with a chmod value.
  return info.st_mode & 07777;
}

// Sets the umask for the life of the object.
class Umask {
 public:
  // umask() returns the mask it replaces, so one call both sets the new one and saves the old.
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

// Each old file holds its own name, so a target restored with the bytes of another one would be
// noticed.
class OutputSetTest : public ::testing::Test {
 protected:
  OutputSetTest() {
    for (const char* name : {"out.txt", "out.prn", "out.wk1", "ou2.wk1"}) {
      WriteFileBytes(folder.File(name), std::string("old ") + name);
    }
  }

  void ExpectOldOutputs() {
    for (const char* name : {"out.txt", "out.prn", "out.wk1", "ou2.wk1"}) {
      EXPECT_EQ(ReadFileBytes(folder.File(name)), std::string("old ") + name) << name;
    }
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"out.txt", "out.prn", "out.wk1", "ou2.wk1"}))
        << "no temporary file is left behind";
  }

  TempFolder folder;
};

TEST_F(OutputSetTest, EveryFileReplacesItsTargetWhenAllWereWritten) {
  OutputSet set;
  set.Add(folder.File("out.txt")).Write("new text");
  set.Add(folder.File("out.prn")).Write("new print");
  EXPECT_EQ(ReadFileBytes(folder.File("out.txt")), "old out.txt") << "nothing moves before Commit";
  ASSERT_EQ(set.Commit(), 0);
  EXPECT_EQ(ReadFileBytes(folder.File("out.txt")), "new text");
  EXPECT_EQ(ReadFileBytes(folder.File("out.prn")), "new print");
  EXPECT_EQ(NamesIn(folder).size(), 4u);
}

TEST_F(OutputSetTest, AFullDiskMidwayLeavesEveryOldOutputAsItWas) {
  // Each case fills the disk in a different file of the run.
  for (size_t failing = 0; failing < 4; ++failing) {
    // 5000 bytes break the limit of 1000 and 10 bytes do not, so just the file at index failing
    // hits it. The other three are complete by then and must still not be published.
    const char* names[] = {"out.txt", "out.prn", "out.wk1", "ou2.wk1"};
    FileSizeLimit limit(1000);
    OutputSet set;
    for (size_t i = 0; i < 4; ++i) {
      set.Add(folder.File(names[i])).Write(std::string(i == failing ? 5000 : 10, 'x'));
    }
    EXPECT_EQ(set.Commit(), file_error::kDiskFull) << failing;
    limit.Lift();
    EXPECT_EQ(set.failedName(), folder.File(names[failing]));
    ExpectOldOutputs();
  }
}

// A file system without hard links (or one that refuses them to us).
int NoLinks(const char*, const char*) {
  // Follows the convention of link(): -1 as the result and the reason in errno.
  errno = EPERM;
  return -1;
}

// With links the old targets are kept under a second name; without them
// each steps aside just before its file is published. Either way they come
// back.
TEST_F(OutputSetTest, ARenameRefusedMidwayPutsBackWhatWasAlreadyReplaced) {
  const OutputSet::LinkFunction links[] = {&::link, &NoLinks};
  for (OutputSet::LinkFunction link : links) {
    // A file cannot be renamed over a folder, so the third target fails after two files come
    // before it. "out.txt" must get its old bytes back, and "new.txt", which had no earlier
    // version, must vanish.
    fs::create_directory(folder.path() / "table.prn");
    WriteFileBytes(folder.File("table.prn/inside"), "a folder in the way");
    OutputSet set(link);
    set.Add(folder.File("out.txt")).Write("new text");
    set.Add(folder.File("new.txt")).Write("a new file");
    set.Add(folder.File("table.prn")).Write("cannot replace a folder");
    EXPECT_NE(set.Commit(), 0);
    EXPECT_EQ(set.failedName(), folder.File("table.prn"));
    // The obstacle has to go first, because ExpectOldOutputs accepts no name besides the four old
    // ones.
    fs::remove_all(folder.path() / "table.prn");
    ExpectOldOutputs();
  }
}

TEST_F(OutputSetTest, WithoutLinksASuccessfulSetLeavesNoOldCopies) {
  OutputSet set(NoLinks);
  set.Add(folder.File("out.txt")).Write("new text");
  set.Add(folder.File("out.prn")).Write("new print");
  ASSERT_EQ(set.Commit(), 0);
  EXPECT_EQ(ReadFileBytes(folder.File("out.txt")), "new text");
  EXPECT_EQ(ReadFileBytes(folder.File("out.prn")), "new print");
  // Both replaced targets had to step aside under other names; a count of four shows that those
  // copies are gone.
  EXPECT_EQ(NamesIn(folder).size(), 4u);
}

TEST_F(OutputSetTest, AFileThatCannotBeOpenedFailsTheWholeSet) {
  OutputSet set;
  set.Add(folder.File("out.txt")).Write("new text");
  // The failed open is kept in the returned file and reported again by Commit, so a caller may go
  // on adding files and ask once at the end.
  EXPECT_NE(set.Add(folder.File("missing/out.prn")).error(), 0);
  EXPECT_EQ(set.Commit(), file_error::kPathNotFound);
  EXPECT_EQ(set.failedName(), folder.File("missing/out.prn"));
  ExpectOldOutputs();
}

TEST_F(OutputSetTest, ALinkIsWrittenThroughAndStaysALink) {
  fs::create_directory(folder.path() / "real");
  WriteFileBytes(folder.File("real/table.prn"), "old target");
  // This target is relative and counts from the folder of the link; the next one is absolute and
  // names a file that does not exist yet.
  fs::create_symlink("real/table.prn", folder.path() / "link.prn");
  fs::create_symlink(folder.File("real/fresh.prn"), folder.path() / "dangling.prn");
  OutputSet set;
  set.Add(folder.File("link.prn")).Write("through the link");
  set.Add(folder.File("dangling.prn")).Write("created at the target");
  ASSERT_EQ(set.Commit(), 0);
  EXPECT_TRUE(fs::is_symlink(folder.path() / "link.prn"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "dangling.prn"));
  EXPECT_EQ(ReadFileBytes(folder.File("real/table.prn")), "through the link");
  EXPECT_EQ(ReadFileBytes(folder.File("real/fresh.prn")), "created at the target");
}

TEST_F(OutputSetTest, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  ::chmod(folder.File("out.txt").c_str(), 0640);
  ::chmod(folder.File("out.prn").c_str(), 0604);
  // A new file gets 0666 without the bits of the umask: 027 takes away group write and everything
  // for others, which leaves 0640.
  const struct {
    mode_t umask;
    mode_t expected;
  } cases[] = {{022, 0644}, {027, 0640}, {0, 0666}, {077, 0600}};
  for (const auto& c : cases) {
    Umask mask(c.umask);
    const std::string fresh = folder.File("fresh.txt");
    // The round before left this file behind. If it stayed, it would count as a replaced file and
    // keep its former mode.
    fs::remove(fresh);
    OutputSet set;
    set.Add(folder.File("out.txt")).Write("a");
    set.Add(folder.File("out.prn")).Write("b");
    set.Add(fresh).Write("c");
    ASSERT_EQ(set.Commit(), 0);
    // Under umask 077 a new file gets 0600, yet this one stays 0640: the mode comes from the old
    // target.
    EXPECT_EQ(ModeOf(folder.File("out.txt")), 0640u) << c.umask;
    EXPECT_EQ(ModeOf(folder.File("out.prn")), 0604u) << c.umask;
    EXPECT_EQ(ModeOf(fresh), c.expected) << std::oct << c.umask;
  }
}

}  // namespace
}  // namespace corvane
