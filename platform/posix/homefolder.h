#pragma once

// Without $HOME (or with it empty, as some service managers and `env -i` start a program) the
// settings would go to "/.config" and the desktop folder would be "//Desktop". Call before
// anything reads the environment: when $HOME is unset or empty it is set to this user's home
// folder from the password database; otherwise nothing changes.
void SetHomeFromPasswordDatabase();
