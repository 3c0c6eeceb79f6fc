#include "app/form1.h"

#include "app/apptitle.h"

Form1::Form1(Services services, Settings& settings, QString programFolder)
    : programExit_(services.programExit), appTitle_(ShortenedTitle(QLatin1String(ProductTitle))),
      model_(queue_), samples_(services.dialogs, services.desktop, settings, services.events,
                               programFolder, appTitle_),
      load_(state_, model_, settings, samples_,
            {services.dialogs, services.desktop, services.clock, services.styleSheets},
            programFolder),
      listEvents_(queue_, model_, state_, services.dialogs, services.cursor, programFolder),
      dialogAdder_(services.dialogs, queue_, appTitle_),
      folderAdder_(services.dialogs, settings, services.events, state_, queue_, appTitle_),
      dropAdder_(services.dialogs, services.events, queue_),
      outputOptions_(settings, services.dialogs, state_),
      conversion_(services.dialogs, services.child, state_, state_, appTitle_),
      settingsNotice_(services.dialogs, appTitle_)
{
    outputOptions_.onNotSaved([this](const QString& path, const QString& reason) {
        settingsNotice_.notSaved(path, reason);
    });
    connect(&state_, &FormState::option1Clicked, this, [this] { outputOptions_.Option1_Click(); });
    connect(&state_, &FormState::option2Clicked, this, [this] { outputOptions_.Option2_Click(); });
    connect(&state_, &FormState::text1Changed, this, [this] { outputOptions_.Text1_Change(); });
}

void Form1::Form_Unload()
{
    conversion_.EndNow();
    programExit_.endNow();
}
