/*
 * Tests the choice of a destination drive, where a drive is a mount point or a writable folder.
 * MountPoints reads a mount table as text, DriveOf and PathBelowDrive split a path at its drive,
 * and DriveChange joins the remainder to another drive after a failure.
 */
#include "core/files/drive_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/files/drive_change.h"

namespace corvane {
namespace {

TEST(MountPoints, PseudoFileSystemsAndSystemTreesAreLeftOut) {
  // /run is dropped but a stick mounted below /run/media stays, and /home is listed once though it
  // is mounted twice. Octal escapes are decoded, \040 to a space and \134 to a backslash, while
  // the incomplete \04 is kept as it stands. Lines without an absolute mount point are skipped.
  const char* mounts =
      "proc /proc proc rw,relatime 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "/dev/vda / ext4 rw,relatime 0 0\n"
      "tmpfs /dev/shm tmpfs rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "tmpfs /run/user/1000 tmpfs rw 0 0\n"
      "/dev/sdb1 /run/media/ann/USB\\040STICK vfat rw 0 0\n"
      "/dev/sdc1 /media/ann/backup ext4 rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "/dev/vda /home ext4 rw 0 0\n"
      "/dev/vda /home ext4 rw 0 0\n"
      "garbage line\n"
      "\n"
      "x relative ext4 rw 0 0\n"
      "/dev/sdd1 /mnt/odd\\134name\\04 ext4 rw 0 0\n";
  EXPECT_EQ(MountPoints(mounts),
            (std::vector<std::string>{"/", "/run/media/ann/USB STICK", "/media/ann/backup", "/tmp",
                                      "/home", "/mnt/odd\\name\\04"}));
}

TEST(MountPoints, AnyBytesGiveAListWithoutFailing) {
  std::string bytes;
  // 37 is odd, so the products run through all 256 byte values, twice in 512 steps, including line
  // ends and zero bytes.
  for (int i = 0; i < 512; ++i) bytes += static_cast<char>((i * 37) % 256);
  for (const std::string& point : MountPoints(bytes)) EXPECT_EQ(point.front(), '/');
}

TEST(DriveOf, TheLongestDriveThatHoldsThePathWins) {
  // The order is mixed so that taking the first match would not do. "/home/annex" begins with
  // "/home/ann" as text but lies outside that folder, so "/home" holds it.
  const std::vector<std::string> drives = {"/home/ann", "/", "/home", "/mnt/usb"};
  EXPECT_EQ(DriveOf("/home/ann/data/out.txt", drives), "/home/ann");
  EXPECT_EQ(DriveOf("/home/annex/out.txt", drives), "/home");
  EXPECT_EQ(DriveOf("/mnt/usb/out.txt", drives), "/mnt/usb");
  EXPECT_EQ(DriveOf("/srv/out.txt", drives), "/");
  EXPECT_EQ(DriveOf("/srv/out.txt", {}), "/");
  EXPECT_EQ(PathBelowDrive("/home/ann/data/out.txt", "/home/ann"), "data/out.txt");
  EXPECT_EQ(PathBelowDrive("/srv/out.txt", "/"), "srv/out.txt");
}

TEST(WritableDrives, AreFoldersThisProcessMayWriteIn) {
  const std::vector<std::string> drives = WritableDrives();
  // The home folder is expected first, provided this process may write there.
  if (::access(HomeFolder().c_str(), W_OK) == 0) {
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), HomeFolder());
  }
  for (const std::string& drive : drives) EXPECT_EQ(::access(drive.c_str(), W_OK), 0) << drive;
}

TEST(DriveChange, ThePickedDriveTakesTheRestOfTheName) {
  DriveChange change("data/out.txt", "/home/ann", "/home/ann/data/out.txt",
                     {"/home/ann", "/mnt/usb"});
  EXPECT_EQ(change.Prompt(), "Select a new destination drive\rfor file data/out.txt");
  EXPECT_FALSE(change.noteVisible());
  EXPECT_EQ(change.OutputName(), "/home/ann/data/out.txt") << "nothing picked: it stays";

  // The trailing slash must not be doubled in the joined name.
  change.Choose("/mnt/usb/");
  EXPECT_TRUE(change.noteVisible());
  EXPECT_EQ(change.note(), "Output will be filed as\r\r          /mnt/usb/data/out.txt");
  EXPECT_EQ(change.OutputName(), "/mnt/usb/data/out.txt");

  // Picking the failing drive again gives a note and keeps the earlier choice.
  change.Choose("/home/ann");
  EXPECT_EQ(change.note(), "Choose a drive other than /home/ann");
  EXPECT_EQ(change.OutputName(), "/mnt/usb/data/out.txt") << "the failing drive changes nothing";

  change.Confirm();
  EXPECT_EQ(change.note(), "");
}

}  // namespace
}  // namespace corvane
