#pragma once

#include <QString>

enum class OutputFormat { Mpeg, Avi };
enum class SaveLocation { Folder, BesideInput, None };

// The controls that say where converted files go and in which format.
class OutputControls
{
  public:
    virtual ~OutputControls() = default;
    virtual OutputFormat outputFormat() const = 0;
    virtual SaveLocation saveLocation() const = 0;
    virtual QString outputFolder() const = 0; // the folder box's text

    // FRONT-BRIDGE: the run's old readers, until the run reads the names above.
    bool optAVI() const { return outputFormat() == OutputFormat::Avi; }
    bool option1() const { return saveLocation() == SaveLocation::Folder; }
    bool option2() const { return saveLocation() == SaveLocation::BesideInput; }
    QString text1() const { return outputFolder(); }
};
