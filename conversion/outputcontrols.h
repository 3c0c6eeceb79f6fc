#pragma once

#include <QString>

enum class OutputFormat { Mpeg, Avi };

// Where results go: into the chosen folder, beside each input, or nowhere (no option chosen).
enum class SaveLocation { Folder, BesideInput, None };

// The window's choices of format and place for the results; the run reads them at each file.
class OutputControls
{
  public:
    virtual ~OutputControls() = default;
    virtual OutputFormat outputFormat() const = 0;
    virtual SaveLocation saveLocation() const = 0;
    // The folder box's text.
    virtual QString outputFolder() const = 0;
};
