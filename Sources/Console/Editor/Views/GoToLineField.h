#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class EditorModel;
class QLabel;
class QLineEdit;
class ChromeMenuSurface;

// The small "Go to line" field an editor floats over its text. It takes the focus when shown;
// Return goes to the typed line, anything that is not a whole number closes it, and so do a
// click outside it and Escape. Its text starts empty each time it is shown. Main thread.
class GoToLineField : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT

public:
    static constexpr int fieldWidth = 90;

    // The line typed: spaces and tabs trimmed at both ends, then an optional sign and digits
    // only, within a 64-bit integer. Anything else is none.
    static std::optional<qint64> parseLine(const QString &text);

    explicit GoToLineField(EditorModel &model, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~GoToLineField() override;

    QLineEdit *lineEdit() const { return m_edit; }
    void setEnvironment(const ViewEnvironment &env) override;
    // Runs what Return does.
    void submit();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<EditorModel> m_model;
    ViewEnvironment m_env;
    ChromeMenuSurface *m_surface;
    QLabel *m_label;
    QLineEdit *m_edit;
};
