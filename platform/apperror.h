#pragma once

#include <QString>

#include <exception>
#include <string>

// The one error type that crosses a guarded step: a number and a one-line description.
// Platform failures are turned into this so the error report can name them.
class AppError : public std::exception
{
  public:
    AppError(int number, QString description)
        : number_(number), description_(std::move(description)), what_(description_.toStdString())
    {
    }

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

    // Every number the program reports, kept from the classic runtime so reports read the
    // same. A failed POSIX call without one of its own gets 1000 + errno.
    static constexpr int InvalidProcedureCall = 5;
    static constexpr int OutOfMemory = 7;
    static constexpr int TypeMismatch = 13;
    static constexpr int FileNotFound = 53;
    static constexpr int PermissionDenied = 70;
    static constexpr int PathNotFound = 76;
    static constexpr int InvalidFileFormat = 321;
    static constexpr int InvalidPicture = 481;
    static constexpr int ErrnoBase = 1000;

    // An error from a failed POSIX call, mapped to the numbers above where they apply.
    static AppError fromErrno(int err, const QString& context = {});

  private:
    int number_;
    QString description_;
    std::string what_;
};
