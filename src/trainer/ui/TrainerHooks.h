#pragma once

#include <QString>

#include <functional>

class QWidget;
class TLumBelka;

// What the trainer's windows ask of the rest of the program; the shell wires
// them to the help viewer and the exit question. An unset hook does nothing.
struct TrainerHooks {
    std::function<void(const QString& page, QWidget* returnTo)> showHelp;
    std::function<void()> askExit;
    std::function<void()> minimize;
};

// Sets a full-screen trainer window up: its form name (also the window role),
// the 1024 × 768 skinned frame, the title bar `Belka` and the close and
// minimise buttons of the title bar. The close button asks the exit question
// unless `mayClose` says no (a window busy recognizing). Returns the title bar.
TLumBelka* SetUpTrainerWindow(QWidget* window, const QString& formName, const TrainerHooks& hooks,
                              std::function<bool()> mayClose = {});
