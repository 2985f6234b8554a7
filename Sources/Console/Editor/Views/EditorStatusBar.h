#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/ViewEnvironment.h"
#include "DesignSystem/Views/ChromeButtonBase.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QWidget>

class EditorModel;
class QLabel;

// The caret's "Ln, Col" as a button that opens the go-to-line field; it shrinks a little
// while pressed.
class EditorPositionButton : public ChromeButtonBase
{
    Q_OBJECT

public:
    explicit EditorPositionButton(const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    double presentedScale() const { return m_scale.value(); }

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Animated<double> m_scale{1.0};
};

// The line under a text editor: caret position, selection length, the file's path in the
// project, then its encoding, line ending and language. Follows the model and its
// EditorStatus until either goes. Main thread.
class EditorStatusBar : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT

public:
    static constexpr int height = 26;
    static constexpr int spacing = 14;
    static constexpr int padding = 12;

    // What the bar shows, from the model.
    struct Value
    {
        QString position;  // "Ln 3, Col 7"
        QString selection; // empty when nothing is selected
        QString path;      // relative to the project root, or the whole path outside it
        QString encoding;
        QString lineEnding;
        QString language;
        bool operator==(const Value &) const = default;
    };
    static Value value(EditorModel &model);
    // The file's path after the root and a slash, or the whole path when it is outside.
    static QString relativePath(const QString &file, const QString &root);

    explicit EditorStatusBar(EditorModel &model, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    const Value &shown() const { return m_value; }
    EditorPositionButton *positionButton() const { return m_position; }
    QLabel *selectionLabel() const { return m_selection; }
    QLabel *pathLabel() const { return m_path; }
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void elidePath();

    QPointer<EditorModel> m_model;
    ViewEnvironment m_env;
    Value m_value;
    EditorPositionButton *m_position;
    QLabel *m_selection;
    QLabel *m_path;
    QLabel *m_encoding;
    QLabel *m_lineEnding;
    QLabel *m_language;
};
