#pragma once

#include <QByteArrayList>

// Runs a program (looked up in PATH) with its output thrown away and waits for it, the way a
// shell runs one command after another. Returns the wall time in milliseconds from just
// before the start to the end of the wait, or a negative value when it did not start, ended
// with another exit status than 0 or was killed after timeoutMs.
double RunChild(const QByteArrayList& argv, const QByteArrayList& environment = {},
                int timeoutMs = 600000);

// The current environment with the given "NAME=value" entries set over it.
QByteArrayList EnvironmentWith(const QByteArrayList& entries);
