#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QVariant>
#include <QWidget>
#include <vector>

// Controls the settings panes need beyond the kit: a segmented picker, a continuous slider
// and a check box. Each reports only what the user does (a value set from code emits
// nothing), takes the keyboard focus by Tab and is driven by the keys as well as the mouse.

// One choice among a few, shown side by side in a capsule; the chosen one is raised.
// Left and Right move the choice while it has the focus.
class SegmentedControl : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Option
    {
        QVariant value;
        QString label;
    };
    static constexpr double height = 24;

    SegmentedControl(std::vector<Option> options, QVariant selection, const ViewEnvironment &env = {},
                     QWidget *parent = nullptr);

    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant &value);
    const std::vector<Option> &options() const { return m_options; }
    // The segment a user would click for an option (widget coordinates).
    QRectF segmentRect(int index) const;

    void setEnvironment(const ViewEnvironment &env) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void selectionChanged(const QVariant &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int indexOf(const QVariant &value) const;
    void choose(int index);
    double segmentWidth(int index) const;

    std::vector<Option> m_options;
    QVariant m_selection;
    ViewEnvironment m_env;
    Animated<QRectF> m_pill;
};

// A continuous value between two bounds, with a track filled in the accent up to the knob.
// Arrow keys move it by a hundredth of the range, Page keys by a tenth.
class SettingsSlider : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double knobSide = 16;

    SettingsSlider(double minimum, double maximum, double value, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // Where the knob's centre is for a value (widget coordinates).
    QPointF knobCentre(double value) const;

    void setEnvironment(const ViewEnvironment &env) override;
    QSize sizeHint() const override;

signals:
    // The user moved the knob; the value is within the bounds.
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void moveTo(double value);
    double valueAt(double x) const;

    double m_minimum;
    double m_maximum;
    double m_value;
    ViewEnvironment m_env;
};

// A small square box with a check mark, and its label after it.
class SettingsCheckBox : public ChromeButtonBase
{
    Q_OBJECT
public:
    static constexpr double boxSide = 14;

    explicit SettingsCheckBox(const QString &label, bool isChecked = false, const ViewEnvironment &env = {},
                              QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
