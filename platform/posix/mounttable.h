#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Reading the kernel's mount table (the text of /proc/self/mountinfo).
namespace MountTable
{

// The file-system type of the mount whose device is major:minor ("proc", "ext4",
// "fuse.sshfs"), or the empty text when no line names that device.
QByteArray TypeOfDevice(QByteArrayView mountinfo, unsigned major, unsigned minor);

// True for the kernel's own file systems, which hold no user files (proc, sysfs, devtmpfs,
// cgroup and the like).
bool IsPseudoType(QByteArrayView type);

} // namespace MountTable
