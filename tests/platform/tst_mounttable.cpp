/*
 * Checks MountTable against text laid out like the kernel's mountinfo table. TypeOfDevice finds
 * the line whose major:minor field matches a device and returns the file system type after the
 * separator dash. IsPseudoType tells whether a type is one of the kernel's own. Every row of the
 * data-driven test uses one shared table and checks both results, so a failed lookup, which gives
 * the empty type, must also read as not pseudo.
 */
#include "platform/posix/mounttable.h"

#include <QtTest>

// The type of a device's file system as the kernel's mount table gives it, and which types are
// the kernel's own.
class TestMountTable : public QObject
{
    Q_OBJECT
  private slots:
    void mountTableTypes_data()
    {
        // Optional fields such as shared:7 sit between the mount options and the dash, so the type
        // cannot be taken from a fixed column. The escaped space in one mount point keeps the
        // fields separable by spaces.
        const QByteArray table =
            "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
            "23 28 0:22 / /sys rw,relatime shared:7 - sysfs sysfs rw\n"
            "24 28 0:6 / /dev rw,relatime shared:2 master:1 - devtmpfs udev rw,size=1k\n"
            "26 24 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
            "28 1 259:2 / / rw,relatime - ext4 /dev/nvme0n1p2 rw\n"
            "30 28 259:2 /srv /mnt/with\\040space rw - ext4 /dev/nvme0n1p2 rw\n"
            "31 23 0:26 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
            "40 28 0:50 / /home/u/remote rw - fuse.sshfs u@host: rw\n"
            "41 28 8:1 / /broken rw no-separator-here\n"
            "42 28 0:51 / /last rw - configfs configfs rw"; // no newline at the end
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("pseudo");
        QTest::newRow("proc") << table << 0u << 21u << QByteArray("proc") << true;
        QTest::newRow("optional field") << table << 0u << 22u << QByteArray("sysfs") << true;
        QTest::newRow("two optional fields") << table << 0u << 6u << QByteArray("devtmpfs") << true;
        // tmpfs lives in memory but is counted as a real file system.
        QTest::newRow("tmpfs is real") << table << 0u << 24u << QByteArray("tmpfs") << false;
        QTest::newRow("disk") << table << 259u << 2u << QByteArray("ext4") << false;
        QTest::newRow("cgroup2") << table << 0u << 26u << QByteArray("cgroup2") << true;
        QTest::newRow("fuse subtype") << table << 0u << 50u << QByteArray("fuse.sshfs") << false;
        // Without the dash, the line yields no type instead of some other field.
        QTest::newRow("line without separator") << table << 8u << 1u << QByteArray() << false;
        // The final line has no newline and must still be read.
        QTest::newRow("last line") << table << 0u << 51u << QByteArray("configfs") << true;
        // 0:2 is the leading text of 0:21, 0:22, 0:24 and 0:26, so only a whole-field match gives
        // the empty result.
        QTest::newRow("unknown device") << table << 0u << 2u << QByteArray() << false;
        // Likewise, 0:5 must not match 0:50 or 0:51.
        QTest::newRow("minor is not a prefix") << table << 0u << 5u << QByteArray() << false;
        QTest::newRow("empty table") << QByteArray() << 0u << 21u << QByteArray() << false;
    }
    void mountTableTypes()
    {
        QFETCH(QByteArray, table);
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(QByteArray, type);
        QFETCH(bool, pseudo);
        const QByteArray found = MountTable::TypeOfDevice(table, major, minor);
        QCOMPARE(found, type);
        // The type actually found is judged, so a lookup error shows up in both checks.
        QCOMPARE(MountTable::IsPseudoType(found), pseudo);
    }

    void pseudoTypes()
    {
        for (const char* type :
             {"proc",      "sysfs",      "devtmpfs",    "cgroup",   "cgroup2",   "debugfs",
              "tracefs",   "securityfs", "pstore",      "bpf",      "configfs",  "devpts",
              "mqueue",    "fusectl",    "binfmt_misc", "efivarfs", "selinuxfs", "autofs",
              "hugetlbfs", "nsfs",       "rpc_pipefs"})
            QVERIFY2(MountTable::IsPseudoType(type), type);
        // Matching is exact and case-sensitive: "Proc", "procfs", "cgroup3" and the empty text are
        // refused, and so is a fuse subtype.
        for (const char* type : {"ext4", "xfs", "btrfs", "tmpfs", "overlay", "nfs", "vfat",
                                 "fuse.sshfs", "", "Proc", "procfs", "cgroup3"})
            QVERIFY2(!MountTable::IsPseudoType(type), type);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestMountTable)
#include "tst_mounttable.moc"
