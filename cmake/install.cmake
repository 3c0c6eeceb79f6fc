# Installing Quorvane: program and the files beside it, desktop entry, icons, Debian package.
