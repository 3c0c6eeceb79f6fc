#pragma once

#include <QByteArray>
#include <QString>

// The converter program on disk for the length of one run. It lives in a private per-user
// folder, TMPDIR/quorvane-<uid> (mode 0700), as the file "ffmpeg" (mode 0700). Nothing there
// is run unless the user owns it, nobody else can write it and it is no symbolic link; else
// the run writes its own copy into a fresh private folder. Several runs of the user (in other
// windows) may share the file: each holds a shared lock on the folder, and only the last one
// to end deletes it.
class ConverterFile
{
  public:
    static constexpr const char* FileName = "ffmpeg";
    static constexpr const char* ResourcePath = ":/converter/ffmpeg";

    // The converter program's bytes, embedded in the program; throws AppError when absent.
    static QByteArray embeddedBytes();
    // TMPDIR, else the system's temporary folder; no trailing separator.
    static QString temporaryRoot();
    // temporaryRoot()/quorvane-<uid>
    static QString privateFolder();

    ConverterFile() = default;
    ~ConverterFile();
    ConverterFile(const ConverterFile&) = delete;
    ConverterFile& operator=(const ConverterFile&) = delete;

    // Reuses the user's own converter left by a broken-off run, else writes the bytes.
    // Throws AppError when no safe converter file can be had.
    void prepare(const QByteArray& bytes);
    // The file to run; empty until prepare succeeded.
    QString path() const { return path_; }
    // True when prepare found the user's own file and left it unchanged.
    bool reused() const { return reused_; }
    // Deletes the file (and a folder made for this run alone) unless another run still uses
    // it; failures are ignored.
    void remove();

  private:
    void lockShared(const QByteArray& folder);
    void unlock();

    int lock_ = -1; // the private folder, held with a shared lock while the run uses it
    QString path_;
    QString ownFolder_;
    bool reused_ = false;
};
