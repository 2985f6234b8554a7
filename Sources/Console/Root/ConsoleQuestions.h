#pragma once

#include "Support/Alerts.h"

#include <QString>

#include <optional>

// The questions the console model asks the user. The console window answers them with its
// modal dialogs; until it is there (and in tests that give none) every question is declined.
// Each call blocks until the user has answered. Main thread.
class ConsoleQuestions
{
public:
    struct Folder
    {
        QString title = {};
        QString prompt = {};    // the confirming button's text; empty for the dialog's own
        bool canCreate = false; // the dialog may make new folders
    };

    struct Text
    {
        QString message = {};
        QString detail = {};
        QString action = {}; // the continuing button; the other is "Cancel"
        QString initial = {};
        QString placeholder = {};
    };

    virtual ~ConsoleQuestions() = default;

    // The index of the chosen button of the question; its cancel index when dismissed.
    virtual qsizetype ask(const Alerts::Question &question) = 0;
    // The folder chosen; absent when cancelled.
    virtual std::optional<QString> chooseFolder(const Folder &folder) = 0;
    // The text of the one-line field, as typed; absent unless the user continued.
    virtual std::optional<QString> askText(const Text &text) = 0;
};
