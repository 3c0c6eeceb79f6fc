#pragma once

#include <QString>
#include <QStringList>

// The generated folder tree of the walk and rows benchmarks: 100 folders below the root,
// 99 below each of them (10,000 folders in all), and in each of those 10,000 folders five
// ".flv" and five ".txt" files (100,000 files, half of them FLV). Files are empty: the walk
// only looks at names and kinds.
namespace BenchTree
{

inline constexpr int TopFolders = 100;
inline constexpr int SubFolders = 99;
inline constexpr int FlvPerFolder = 5;
inline constexpr int OtherPerFolder = 5;
inline constexpr int Folders = TopFolders * (1 + SubFolders);
inline constexpr int Files = Folders * (FlvPerFolder + OtherPerFolder);
inline constexpr int FlvFiles = Folders * FlvPerFolder;

// Makes the tree below root unless a finished one is there already; false on failure.
bool make(const QString& root);

// Every file of the tree (".flv" and ".txt"), folder by folder in the order the folder
// command queues them: the root's folders first, then the level below.
QStringList files(const QString& root);

} // namespace BenchTree
