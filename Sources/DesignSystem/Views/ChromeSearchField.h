#pragma once

#include "DesignSystem/Views/ChromeField.h"

#include <functional>

class QLineEdit;
class SymbolButton;
class SymbolView;

// A search box on ChromeField: a magnifier, a one-line field that takes the keyboard focus each
// time the box comes on screen, and a clear button while there is text. Return calls onSubmit
// (empty text too); clearing does not.
class ChromeSearchField : public ChromeField
{
    Q_OBJECT
public:
    ChromeSearchField(const QString &prompt, std::function<void()> onSubmit = {}, const ViewEnvironment &env = {},
                      QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_edit; }
    SymbolButton *clearButton() const { return m_clear; }

    void setEnvironment(const ViewEnvironment &env) override;

signals:
    void textChanged(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    SymbolView *m_magnifier = nullptr;
    QLineEdit *m_edit = nullptr;
    SymbolButton *m_clear = nullptr;
    std::function<void()> m_onSubmit;
};
