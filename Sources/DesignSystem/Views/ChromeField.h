#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QWidget>

// Turns a text input (a line edit, a plain text editor) or a block of selectable text into a
// flat rounded field tinted by the palette: no bezel and no focus ring of its own, the 12 pt
// font where the content sets none, 9 pt of padding at the sides and 6 pt above and below.
// The look does not change with focus, hover or disabling.
class ChromeField : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double cornerRadius = 8;
    struct Look
    {
        QColor fill;
        QColor border; // 1 pt inside the edge
    };
    static Look look(const ChromePalette &palette);

    // The field takes `content` over (it may be a container of several inputs).
    explicit ChromeField(QWidget *content, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    void setEnvironment(const ViewEnvironment &env) override;
    const ViewEnvironment &environment() const { return m_env; }

    // Makes the text inputs inside `widget` plain and sets their font and ink.
    static void makePlain(QWidget *widget, const ViewEnvironment &env);

protected:
    // For fields that build their content after the field: takes `content` over.
    void setContent(QWidget *content);
    void paintEvent(QPaintEvent *event) override;

private:
    ViewEnvironment m_env;
    QWidget *m_content;
};
