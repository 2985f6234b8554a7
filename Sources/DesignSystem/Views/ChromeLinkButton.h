#pragma once

#include "DesignSystem/Views/ChromeButtonBase.h"

#include <optional>

// Link-like text in a tint (the palette's accent unless set), underlined under the pointer,
// enabled or not, and faded while pressed. No animation.
class ChromeLinkButton : public ChromeButtonBase
{
    Q_OBJECT
public:
    explicit ChromeLinkButton(const QString &title, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setTint(std::optional<QColor> tint);
    QColor tint() const;
    ChromeLinkButtonStyle::Look presentedLook() const { return m_look; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void evaluate(Cause cause) override;
    bool hoverNeedsEnabled() const override { return false; }
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_tint;
    ChromeLinkButtonStyle::Look m_look;
};
