#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QWidget>

// Puts content on a faint rounded card with a hairline over its edge; adds no space around
// the content.
class ChromeCard : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double cornerRadius = 10;
    struct Look
    {
        QColor fill;
        QColor border;
    };
    static Look look(const ChromePalette &palette);

    explicit ChromeCard(QWidget *content, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    QWidget *content() const { return m_content; }
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ViewEnvironment m_env;
    QWidget *m_content;
    QWidget *m_border;
};
