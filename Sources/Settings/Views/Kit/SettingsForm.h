#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QLabel>
#include <QWidget>
#include <vector>

class QBoxLayout;
class QVBoxLayout;

// The pieces the settings panes are laid out with: grouped sections of rows on a card,
// labelled rows and the small texts under controls.

// Hands the environment to every receiver under `self` (for receivers that contain others).
void forwardEnvironment(QWidget *self, const ViewEnvironment &env);

class QAbstractScrollArea;
// Thin scroll bars without arrows, a faint handle in the palette's ink.
void styleScrollBars(QAbstractScrollArea *area, const ViewEnvironment &env);

// How strongly a text is drawn.
enum class TextTone { primary, secondary, tertiary, warning, success, destructive };
QColor toneColor(TextTone tone, const ViewEnvironment &env);

// A text that wraps onto as many lines as it needs, in a tone of the palette. Explanations
// under controls are captions in the secondary tone.
class SettingsText : public QLabel, public EnvironmentReceiver
{
    Q_OBJECT
public:
    SettingsText(const QString &text, TextTone tone = TextTone::secondary, double points = 11,
                 QFont::Weight weight = QFont::Normal, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    TextTone tone() const { return m_tone; }
    void setTone(TextTone tone);
    // Lets the user select and copy the text.
    void setSelectable(bool selectable);
    void setEnvironment(const ViewEnvironment &env) override;

    // Wrapping labels report the height they need at the width they get, and ask for no more
    // than a line as their minimum, so that the narrow width a label guesses for its size hint
    // never makes a pane taller than its content.
    bool hasHeightForWidth() const override { return wordWrap(); }
    QSize minimumSizeHint() const override;

private:
    void applyColour();
    TextTone m_tone;
    ViewEnvironment m_env;
};

// One group of a pane: an optional header above a card whose rows are parted by hairlines.
// A hidden row takes no room and draws no hairline.
class FormSection : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    explicit FormSection(const QString &header = {}, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // Adds a row; the section takes it over.
    QWidget *addRow(QWidget *row);
    // A row of several lines stacked 4 pt apart (a control and the note under it, say).
    QWidget *addStack(const std::vector<QWidget *> &lines, int spacing = 4);
    // Puts exactly these rows in this order, keeping those already there (and their state);
    // rows left out are deleted.
    void setRows(const std::vector<QWidget *> &rows);
    std::vector<QWidget *> rows() const;
    QLabel *header() const { return m_header; }
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateSeparators();

    ViewEnvironment m_env;
    QLabel *m_header = nullptr;
    QWidget *m_card;
    QVBoxLayout *m_rows;
    std::vector<QWidget *> m_rowFrames;
};

// The content of a pane: sections stacked with room between them, on the window's colour.
class SettingsForm : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    explicit SettingsForm(const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    FormSection *addSection(const QString &header = {});
    void addWidget(QWidget *widget);
    void setEnvironment(const ViewEnvironment &env) override;
    const ViewEnvironment &environment() const { return m_env; }

private:
    ViewEnvironment m_env;
    QVBoxLayout *m_stack;
};

// A label at the leading edge and a control at the trailing edge of one line.
class LabeledRow : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    LabeledRow(const QString &label, QWidget *control, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    SettingsText *label() const { return m_label; }
    QWidget *control() const { return m_control; }
    void setEnvironment(const ViewEnvironment &env) override;

private:
    SettingsText *m_label;
    QWidget *m_control;
};

// Lays widgets side by side, vertically centred, `spacing` apart; a null entry is a
// flexible gap.
QWidget *hstack(const std::vector<QWidget *> &items, int spacing = 8, QWidget *parent = nullptr);
// Stacks widgets leading-aligned, `spacing` apart.
QWidget *vstack(const std::vector<QWidget *> &items, int spacing = 4, QWidget *parent = nullptr);
