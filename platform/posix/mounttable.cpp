/*
 * Parses mountinfo text line by line to find the file-system type of one device, and checks a type
 * against a fixed list of kernel file-system names.
 */
#include "platform/posix/mounttable.h"

#include <QList>

#include <algorithm>
#include <array>

namespace MountTable
{

QByteArray TypeOfDevice(QByteArrayView mountinfo, unsigned major, unsigned minor)
{
    // Example: major 0, minor 22 gives "0:22", compared with each line's third field.
    const QByteArray device = QByteArray::number(major) + ':' + QByteArray::number(minor);
    // "36 35 98:0 /root /mount/point options [optional fields...] - type source options"
    qsizetype start = 0;
    while (start < mountinfo.size()) {
        qsizetype end = mountinfo.indexOf('\n', start);
        if (end < 0)
            end = mountinfo.size();
        const QList<QByteArray> fields =
            mountinfo.sliced(start, end - start).toByteArray().split(' ');
        start = end + 1;
        // Lines with fewer than nine fields, or of another device, are skipped; a last line
        // without a newline is still read.
        if (fields.size() < 9 || fields[2] != device)
            continue;
        // The optional fields vary in number; the type follows the lone "-" after them.
        for (qsizetype i = 6; i + 1 < fields.size(); ++i) {
            if (fields[i] == "-")
                return fields[i + 1];
        }
    }
    return {};
}

bool IsPseudoType(QByteArrayView type)
{
    static constexpr std::array<const char*, 22> Pseudo = {
        "proc",      "sysfs",      "devtmpfs",    "cgroup",   "cgroup2",   "debugfs",
        "tracefs",   "securityfs", "pstore",      "bpf",      "configfs",  "devpts",
        "mqueue",    "fusectl",    "binfmt_misc", "efivarfs", "selinuxfs", "autofs",
        "hugetlbfs", "nsfs",       "rpc_pipefs",  "sockfs"};
    // Only exact matches count: "cgroup2" is listed on its own, while "fuse.sshfs" and the empty
    // type are not pseudo.
    return std::any_of(Pseudo.begin(), Pseudo.end(),
                       [&](const char* name) { return type == QByteArrayView(name); });
}

} // namespace MountTable
