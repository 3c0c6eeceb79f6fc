#include "conversion/queuedinputs.h"

#include "platform/listviewmodel.h"
#include "platform/pathcodec.h"

#include <sys/stat.h>

namespace
{

bool identityOf(const QString& path, std::pair<unsigned long long, unsigned long long>& id)
{
    struct stat st = {};
    if (path.isEmpty() || ::stat(PathCodec::encode(path).constData(), &st) != 0)
        return false;
    id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    return true;
}

} // namespace

void QueuedInputs::record(const ListViewModel& list, int rows)
{
    files_.clear();
    std::pair<unsigned long long, unsigned long long> id;
    for (int i = 1; i <= rows && i <= list.count(); ++i) {
        if (identityOf(list.text(i), id))
            files_.insert(id);
    }
}

bool QueuedInputs::contains(const QString& path) const
{
    std::pair<unsigned long long, unsigned long long> id;
    return !files_.empty() && identityOf(path, id) && files_.count(id) > 0;
}
