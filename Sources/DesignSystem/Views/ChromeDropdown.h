#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

class ChromeButton;
class ChromeMenuSurface;
class ChromeRow;

// A single-choice selector: a compact button with the current choice's label and a chevron;
// clicked, a list of every choice opens under it (over it, when there is no room below),
// right-aligned, above everything after it in the window. Choosing a row writes its value (even the value already chosen) and closes the
// list; a click elsewhere or Escape closes it without a choice. The choice is the caller's:
// selectionChanged() reports a pick, setSelection() sets it.
class ChromeDropdown : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Option
    {
        QVariant value; // identifies the row: unique within the list
        QString label;
    };
    static constexpr double listOffset = 30;
    static constexpr double listPadding = 4;
    static constexpr double listMinimumWidth = 150;
    static inline const Motion openMotion = Motion::spring(0.3, 0.75);

    ChromeDropdown(const QString &help, std::vector<Option> options, QVariant selection,
                   const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~ChromeDropdown() override;

    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant &value);
    // The label of the first option holding the selection; empty when none does.
    QString label() const;
    static QString label(const std::vector<Option> &options, const QVariant &selection);

    bool isOpen() const;
    void setOpen(bool open);

    ChromeButton *trigger() const { return m_trigger; }
    // The open list's surface (its card is frameRect()), and its rows.
    ChromeMenuSurface *list() const;
    QList<ChromeRow *> rows() const;

    void setEnvironment(const ViewEnvironment &env) override;

    QSize sizeHint() const override;

signals:
    void selectionChanged(const QVariant &value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(const QVariant &value);
    void showList();
    void updateTrigger();

    QString m_help;
    std::vector<Option> m_options;
    QVariant m_selection;
    ViewEnvironment m_env;
    ChromeButton *m_trigger;
    QPointer<ChromeMenuSurface> m_list;
    Animated<double> m_chevronTurn{0.0};
};
