#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the trainer's windows ask of the rest of the program; the shell wires
// them to the help viewer and the exit question. An unset hook does nothing.
struct TrainerHooks {
    std::function<void(const QString& page, QWidget* returnTo)> showHelp;
    std::function<void()> askExit;
    std::function<void()> minimize;
};
