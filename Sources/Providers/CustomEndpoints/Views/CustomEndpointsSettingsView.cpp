/*
 * Shows the custom endpoints page and its editor, and turns clicks and keystrokes into calls on
 * the settings model the page owns. Results come back by two paths: the model's observables lead
 * to refresh and the rebuild methods, while Preferences::changed leads to rebuildRows, which
 * redraws the stored records. An Editor exists while the model holds a draft, and its sync writes
 * that draft back into the controls after each change. Handlers therefore listen to user edits
 * rather than to programmatic ones, or showing a value would write it again. Coroutine actions go
 * through run.
 */
#include "Providers/CustomEndpoints/Views/CustomEndpointsSettingsView.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Symbols.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Providers/Views/CustomIconImages.h"
#include "Providers/Views/ProviderGlyphView.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/GlyphIcon.h"
#include "Settings/Views/Kit/SettingsControls.h"
#include "Settings/Views/Kit/SettingsForm.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QUuid>
#include <QVBoxLayout>

namespace {
using Model = CustomEndpointsSettingsModel;

// Parsing is left to Model::color, so what it returns for unreadable text is also what gets drawn.
// The parts need no scaling, since Rgba and QColor's integer constructor both count from 0 to 255.
QColor colorOf(const QString &hex)
{
    const Model::Rgba c = Model::color(hex);
    return QColor(c.red, c.green, c.blue, c.alpha);
}

// The switch has no default label, which lets the compiler warn when a health value is added
// without a colour. The idle case leaves the switch and shares the neutral colour below it.
QColor healthColour(CustomEndpointHealth health, const ChromePalette &p)
{
    switch (health) {
    case CustomEndpointHealth::online:
        return p.success;
    case CustomEndpointHealth::slow:
        return p.warning;
    case CustomEndpointHealth::unreachable:
        return p.destructive;
    case CustomEndpointHealth::idle:
        break;
    }
    // The neutral colour is thinned ink, a little stronger on a light palette (0.6) than on a dark
    // one (0.5).
    return withOpacity(p.ink, p.isLight ? 0.6 : 0.5);
}

// Takes no ViewEnvironment, unlike the labels editorRow makes, so a text added to a page that is
// already showing needs the environment passed down afterwards, as rebuildDiscovered does with
// pushEnvironment. It has no parent either, until a layout or section takes it in.
SettingsText *text(const QString &content, TextTone tone = TextTone::secondary, double points = 11,
                   QFont::Weight weight = QFont::Normal)
{
    return new SettingsText(content, tone, points, weight);
}

// A filled circle of one colour, `side` points across, maybe with a ring around it.
class Dot : public QWidget, public EnvironmentReceiver
{
public:
    // The colour is given as a function of the environment and worked out at each paint, so a
    // change of palette needs a repaint and no new Dot. The function must hold a target, because
    // paintEvent calls it unchecked.
    Dot(double side, std::function<QColor(const ViewEnvironment &)> colour) : m_side(side), m_colour(std::move(colour))
    {
        // Rounded up so that a fractional side is not cut off at the edge: a side of 6.5 gets a 7
        // by 7 widget.
        setFixedSize(int(std::ceil(side)), int(std::ceil(side)));
        // Clicks pass through to the widget beneath, so a dot laid over a clickable area takes
        // nothing away from it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setColour(std::function<QColor(const ViewEnvironment &)> colour)
    {
        m_colour = std::move(colour);
        update();
    }
    void setEnvironment(const ViewEnvironment &env) override
    {
        m_env = env;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A corner radius of half the side turns the square into a circle.
        ChromePainting::fill(painter, QRectF(0, 0, m_side, m_side), m_side / 2, m_colour(m_env));
    }

private:
    double m_side;
    std::function<QColor(const ViewEnvironment &)> m_colour;
    ViewEnvironment m_env;
};

// A round colour swatch of the editor's ring accents; the chosen one carries a ring.
class AccentDot : public ChromeButtonBase
{
public:
    // The tooltip is more than a hint: Editor::sync compares it with the draft's accentColorHex to
    // find the chosen dot. Giving it friendlier text would stop any dot from being marked.
    AccentDot(const QString &hex, const ViewEnvironment &env) : ChromeButtonBase(env), m_hex(hex)
    {
        setFixedSize(22, 22);
        setCheckable(true);
        setToolTip(hex);
        setAccessibleName(hex);
    }

protected:
    // The cause does not matter here, because paintEvent reads the checked state and the palette
    // afresh.
    void evaluate(Cause) override { update(); }
    // Limits clicks to the drawn circle of radius 11, since 121 is 11 squared. The point (11, 0)
    // gives 0 + 121 and counts; the corner point (2, 2) gives 81 + 81 = 162 and does not, although
    // it lies inside the widget.
    bool hitButton(const QPoint &pos) const override
    {
        const QPointF d = QPointF(pos) - QPointF(11, 11);
        return d.x() * d.x() + d.y() * d.y() <= 121;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(0, 0, 22, 22);
        ChromePainting::fill(painter, frame, 11, colorOf(m_hex));
        // The ring is stroked inward, so a chosen dot keeps its 22 point size and the row does not
        // shift.
        if (isChecked())
            ChromePainting::strokeInside(painter, frame, 11, environment().chromePalette.ink, 2);
        paintFocus(painter, frame, 11);
    }

private:
    QString m_hex;
};

// A square tile with a provider mark; selected, it is tinted with the accent.
class IconTile : public ChromeButtonBase
{
public:
    // The raw name serves three ends: it is the tooltip, it picks the mark to paint, and
    // Editor::sync matches it against the draft's iconPreset.
    IconTile(const QString &raw, const ViewEnvironment &env) : ChromeButtonBase(env), m_raw(raw)
    {
        setFixedSize(28, 28);
        setCheckable(true);
        setToolTip(raw);
        setAccessibleName(raw);
    }
    const QString &raw() const { return m_raw; }

protected:
    void evaluate(Cause) override { update(); }
    void paintEvent(QPaintEvent *) override
    {
        const ChromePalette &p = environment().chromePalette;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(0, 0, 28, 28);
        ChromePainting::fill(painter, frame, 6,
                             isChecked() ? withOpacity(p.accent, 0.25) : withOpacity(p.ink, p.isLight ? 0.09 : 0.05));
        // A raw name that matches no ProviderGlyph leaves a bare tile, which can still be clicked.
        // The mark is centred by its numbers: 6 + 16 + 6 fills the 28 point side.
        if (const std::optional<ProviderGlyph> glyph = fromRaw<ProviderGlyph>(m_raw))
            paintMark(painter, *glyph, std::nullopt, QRectF(6, 6, 16, 16), withOpacity(p.ink, 0.9), m_raw);
        paintFocus(painter, frame, 6);
    }

private:
    QString m_raw;
};

// A template of the grid: its accent, name and address (shortened to fit), and a plus.
class PresetTile : public ChromeButtonBase
{
public:
    // Keeps its own copy of the preset, so the tile does not depend on the list it was built from.
    // The height is fixed while the width grows with the grid column, down to a minimum of 120.
    PresetTile(const CustomEndpointPreset &preset, const ViewEnvironment &env) : ChromeButtonBase(env), m_preset(preset)
    {
        setFixedHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumWidth(120);
        setToolTip(preset.baseURL);
        setAccessibleName(preset.name);
    }

protected:
    void evaluate(Cause) override { update(); }
    // The whole rectangle takes clicks, including the corners that the rounded background leaves
    // unpainted.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *) override
    {
        const ChromePalette &p = environment().chromePalette;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(0, 0, width(), height());
        // Pressed is tested before hovered, so the two steps do not add up. On a light palette the
        // fill is 0.081 at rest, 0.111 under the pointer and 0.141 while pressed; on a dark one it
        // is 0.045, 0.075 and 0.105.
        const double fill = (p.isLight ? 0.081 : 0.045) + (isDown() ? 0.06 : isHovered() ? 0.03 : 0.0);
        ChromePainting::fill(painter, frame, 8, withOpacity(p.ink, fill));
        // The accent circle takes up x 8 to 18 and is centred on the height: in a 44 point tile it
        // runs from y 17 to 27.
        ChromePainting::fill(painter, QRectF(8, height() / 2.0 - 5, 10, 10), 5, colorOf(m_preset.accentColorHex));
        // Starts 8 points after the accent circle and leaves 30 at the right for the plus sign. At
        // the minimum width of 120 this gives 120 - 26 - 30 = 64 points of text. The height of 44
        // - 16 = 28 is split into two lines of 14, the second starting at y 22.
        const QRectF texts(26, 8, width() - 26 - 30, height() - 16);
        const QFont nameFont = systemFont(12, QFont::DemiBold);
        const QFont urlFont = systemFont(10);
        painter.setFont(nameFont);
        painter.setPen(withOpacity(p.ink, 0.9));
        painter.drawText(QRectF(texts.left(), texts.top(), texts.width(), texts.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(nameFont).elidedText(m_preset.name, Qt::ElideRight, int(texts.width())));
        painter.setFont(urlFont);
        painter.setPen(withOpacity(p.ink, p.isLight ? 0.62 : 0.55));
        painter.drawText(QRectF(texts.left(), texts.center().y(), texts.width(), texts.height() / 2), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(urlFont).elidedText(m_preset.baseURL, Qt::ElideRight, int(texts.width())));
        Symbols::paint(painter, QStringLiteral("plus.circle"), QPointF(width() - 16, height() / 2.0), 13, QFont::Normal,
                       withOpacity(p.ink, p.isLight ? 0.62 : 0.55));
        paintFocus(painter, frame, 8);
    }

private:
    CustomEndpointPreset m_preset;
};

// The field comes back without a parent or frame, and the caller places it, mostly inside a
// ChromeField. The accessible name is set here because the visible label is a separate widget.
QLineEdit *lineEdit(const QString &placeholder, const QString &name)
{
    auto *field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(name);
    return field;
}

// A labelled row of the editor: the label in a 120 pt column, then the control.
QWidget *editorRow(const QString &label, QWidget *control, const ViewEnvironment &env)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *name = new SettingsText(label, TextTone::primary, 12, QFont::Normal, env);
    name->setWordWrap(false);
    name->setFixedWidth(120);
    name->setContentsMargins(0, 7, 0, 0); // level with the first line of a field
    // Pinned to the top so that the label stays beside the first line when the control is taller,
    // as with the message under the base URL or the two lines of the icon row.
    layout->addWidget(name, 0, Qt::AlignTop);
    layout->addWidget(control, 1);
    // Fills in a missing name and keeps one the control already has. When the control is a stack
    // of widgets, the label goes to the stack and not to the field inside it.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(label);
    return row;
}

// QLineEdit::setText moves the cursor to the end, even for the same text. Each keystroke travels
// through the draft and back to sync, so without this test typing in the middle of a word would
// throw the cursor to its end.
void setTextKeepingCursor(QLineEdit *field, const QString &value)
{
    if (field->text() != value)
        field->setText(value);
}
}

// ---- EndpointIcon ------------------------------------------------------------------------

EndpointIcon::EndpointIcon(const CustomEndpoint &endpoint, double size, QWidget *parent)
    : QWidget(parent), m_endpoint(endpoint), m_size(size)
{
    // Reads m_size through sizeHint, so the member has to be initialised before this call, as the
    // initialiser list does.
    setFixedSize(sizeHint());
}

// The size is fixed at construction and does not depend on the endpoint, so a repaint is enough
// and no layout work is needed.
void EndpointIcon::setEndpoint(const CustomEndpoint &endpoint)
{
    m_endpoint = endpoint;
    update();
}

QSize EndpointIcon::sizeHint() const
{
    return QSize(int(std::ceil(m_size)), int(std::ceil(m_size)));
}

// Tries three pictures in turn: the custom image, the preset glyph, then a server symbol. An image
// that cannot be loaded or a preset name that is not known falls through to the next, so there is
// something on the disc in each case. The image is requested again at every paint.
void EndpointIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, m_size, m_size);
    const QColor accent = colorOf(m_endpoint.accentColorHex);
    ChromePainting::fill(painter, frame, m_size / 2, withOpacity(accent, 0.2));
    if (m_endpoint.customIconFilename)
        if (const std::optional<QImage> image = CustomIconStore::loadIcon(*m_endpoint.customIconFilename)) {
            const double side = m_size * 0.75;
            // Fits the image into a box of three quarters of the icon and keeps its proportions.
            // For an icon of size 28 the side is 21, so a 200 by 100 image becomes 21 by 10.5 and,
            // once centred, starts at (3.5, 8.75).
            QRectF target(QPointF(), QSizeF(image->size()).scaled(side, side, Qt::KeepAspectRatio));
            target.moveCenter(frame.center());
            QPainterPath circle;
            circle.addEllipse(QRectF(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
            // Cuts off the corners of a square image so that the accent disc shows as an even rim.
            // The clip stays on this painter, which does no harm because the method returns
            // straight after the image.
            painter.setClipPath(circle);
            painter.drawImage(target, *image);
            return;
        }
    if (m_endpoint.iconPreset)
        if (const std::optional<ProviderGlyph> glyph = fromRaw<ProviderGlyph>(*m_endpoint.iconPreset)) {
            // Glyphs are drawn smaller than images: at size 28 the side is 16.8 and the margin 5.6
            // all round.
            const double side = m_size * 0.6;
            paintMark(painter, *glyph, std::nullopt, QRectF(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                      accent, *m_endpoint.iconPreset);
            return;
        }
    // The last resort, for an endpoint with neither a loadable image nor a known preset. At size
    // 28 the symbol is about 10.8 points.
    Symbols::paint(painter, QStringLiteral("server.rack"), frame.center(), m_size * 0.5 / 1.3, QFont::Normal, accent);
}

// ---- EndpointRow -------------------------------------------------------------------------

// One stored endpoint: its switch, icon, name with the health badge and address, the Test,
// Edit and delete buttons, and under them the budget readout and the chosen model.
class CustomEndpointsSettingsView::EndpointRow : public QWidget, public EnvironmentReceiver
{
public:
    // Builds the widgets once and leaves their contents to setEndpoint, which rebuildRows calls
    // again for later versions of the record. The button actions keep the id and not the endpoint,
    // so they act on the record as stored at the time of the click.
    EndpointRow(CustomEndpointsSettingsView &page, const CustomEndpoint &endpoint, const ViewEnvironment &env)
        : m_page(page), m_id(endpoint.id), m_env(env)
    {
        const ChromeButtonStyle small{ChromeButtonStyle::Kind::standard, true};
        m_switch = new ChromeSwitch(QString(), endpoint.isEnabled, env);
        // Listens to clicked and not toggled: setEndpoint calls setChecked, which emits toggled,
        // and that would write the value just read back into the settings.
        QObject::connect(m_switch, &QAbstractButton::clicked, this, [this](bool on) { m_page.m_model.setEnabled(m_id, on); });
        m_icon = new EndpointIcon(endpoint, 28);
        m_name = text(QString(), TextTone::primary, 13, QFont::DemiBold);
        m_name->setWordWrap(false);
        // The empty colour is a placeholder that setEndpoint replaces at the end of this
        // constructor, before the row can be painted.
        m_badgeDot = new Dot(6, [](const ViewEnvironment &) { return QColor(); });
        m_badge = text(QString(), TextTone::secondary, 10);
        m_badge->setWordWrap(false);
        m_badgeBox = new QWidget;
        auto *badge = new QHBoxLayout(m_badgeBox);
        badge->setContentsMargins(6, 2, 6, 2);
        badge->setSpacing(4);
        badge->addWidget(m_badgeDot, 0, Qt::AlignVCenter);
        badge->addWidget(m_badge);
        // The box is a plain QWidget, so this row paints its background from eventFilter instead
        // of giving it a class of its own.
        m_badgeBox->installEventFilter(this);
        m_address = text(QString());
        m_address->setWordWrap(false);
        // Ignored lets the address take what width there is without asking for more, so a long one
        // cannot widen the row or push out the buttons.
        m_address->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *test = new ChromeButton(L10n::t("Test", L10n::locale()), small, env);
        // The outer lambda is the click; the inner one is handed to run, which needs something
        // that starts the coroutine. Edit and delete below follow the same pattern.
        test->setAction([this] { m_page.run([this] { return m_page.m_model.testSingleEndpoint(m_id); }); });
        auto *edit = new ChromeButton(L10n::t("Edit", L10n::locale()), small, env);
        edit->setAction([this] { m_page.run([this] { return m_page.m_model.edit(m_id); }); });
        auto *remove = new ChromeIconButton(L10n::t("Delete", L10n::locale()), QStringLiteral("trash"), 24,
                                            ButtonRole::destructive, false, env);
        // deleteEndpoint takes the id by value, so the coroutine has its own copy and does not
        // rely on this row lasting until the deletion is done.
        remove->setAction([this] { m_page.run([this] { return m_page.m_model.deleteEndpoint(m_id); }); });

        auto *top = new QHBoxLayout;
        top->setSpacing(12);
        top->addWidget(m_switch, 0, Qt::AlignVCenter);
        top->addWidget(m_icon, 0, Qt::AlignVCenter);
        top->addWidget(vstack({hstack({m_name, m_badgeBox, nullptr}, 6), m_address}, 2), 1);
        top->addWidget(hstack({test, edit, remove}, 6), 0, Qt::AlignVCenter);

        // A slider serves as the budget bar, with a range of 0 to 1 to match the share in
        // Readout::bar. It is disabled so that it shows the share without letting the user drag
        // it.
        m_bar = new SettingsSlider(0, 1, 0, env);
        m_bar->setEnabled(false);
        m_bar->setFixedWidth(90);
        m_bar->hide();
        m_readout = text(QString());
        m_readout->setFont(ChromeFont::mono());
        m_readout->setWordWrap(false);
        m_model = text(QString(), TextTone::tertiary, 10);
        m_model->setWordWrap(false);
        auto *second = new QHBoxLayout;
        second->setContentsMargins(40, 0, 0, 0);
        second->setSpacing(8);
        second->addWidget(m_bar, 0, Qt::AlignVCenter);
        second->addWidget(m_readout);
        second->addStretch(1);
        second->addWidget(m_model);

        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(8);
        layout->addLayout(top);
        layout->addLayout(second);
        // Has to come last, since it writes to every widget created above.
        setEndpoint(endpoint);
    }

    // Brings a row up to date with a newer version of its record. The row keeps the id it was
    // built with, so the endpoint passed in must carry that same id, as rebuildRows ensures by
    // looking rows up by id.
    void setEndpoint(const CustomEndpoint &endpoint)
    {
        m_switch->setChecked(endpoint.isEnabled);
        m_switch->setAccessibleName(endpoint.name);
        m_icon->setEndpoint(endpoint);
        m_name->setText(endpoint.name);
        const CustomEndpointHealth health = endpoint.lastHealthStatus;
        // Captures the health by value and leaves the palette to paint time, so the dot follows a
        // later theme change without another call here.
        m_badgeDot->setColour([health](const ViewEnvironment &env) { return healthColour(health, env.chromePalette); });
        m_badge->setText(Model::badgeLabel(endpoint));
        m_address->setText(endpoint.baseURL);
        const Model::Readout readout = Model::usageReadout(endpoint);
        // Without a budget the bar is hidden and also set to 0, so that no share from an earlier
        // version of the record is left in it.
        m_bar->setVisible(readout.bar.has_value());
        m_bar->setValue(readout.bar.value_or(0));
        m_readout->setText(readout.text);
        m_model->setVisible(!endpoint.selectedModel.isEmpty());
        m_model->setText(endpoint.selectedModel);
    }

    // The badge box is a plain QWidget and does not receive environments, so after the new one is
    // passed down it has to be repainted by hand.
    void setEnvironment(const ViewEnvironment &env) override
    {
        m_env = env;
        forwardEnvironment(this, env);
        m_badgeBox->update();
    }

protected:
    // Paints the badge's background and then lets the event go on. The base class returns false,
    // so the box still handles its own paint event, and its dot and text are drawn afterwards on
    // top of the fill.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_badgeBox && event->type() == QEvent::Paint) {
            QPainter painter(m_badgeBox);
            painter.setRenderHint(QPainter::Antialiasing);
            const ChromePalette &p = m_env.chromePalette;
            ChromePainting::fill(painter, m_badgeBox->rect(), 999, withOpacity(p.ink, p.isLight ? 0.09 : 0.05));
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // A plain reference, so a row must not be used after its page is gone.
    CustomEndpointsSettingsView &m_page;
    // The endpoint's id, which is also the key of this row in the page's m_rows.
    QString m_id;
    ViewEnvironment m_env;
    ChromeSwitch *m_switch;
    EndpointIcon *m_icon;
    SettingsText *m_name;
    Dot *m_badgeDot;
    SettingsText *m_badge;
    QWidget *m_badgeBox;
    SettingsText *m_address;
    SettingsSlider *m_bar;
    SettingsText *m_readout;
    // A label with the name of the chosen model, not the settings model; that one is reached as
    // m_page.m_model.
    SettingsText *m_model;
};

// ---- Editor ------------------------------------------------------------------------------

// The form of the draft: connection, test and model, appearance and icon, budget, and the
// Cancel and Save buttons. Every control edits the draft; nothing is stored before Save.
class CustomEndpointsSettingsView::Editor : public QWidget, public EnvironmentReceiver
{
public:
    // Creates the controls for both tracking units and connects them, then calls sync to fill them
    // from the draft. It is meant to run while a draft is open, as syncEditor sees to.
    Editor(CustomEndpointsSettingsView &page, const ViewEnvironment &env) : m_page(page), m_env(env)
    {
        // The handlers below capture this reference to the page's own model, so the controls work
        // only as long as the page exists.
        Model &model = page.m_model;
        const ChromeButtonStyle small{ChromeButtonStyle::Kind::standard, true};
        // Wraps a bare line edit in the framed field. It captures env by reference, which is fine
        // because it is used only within this constructor.
        const auto field = [&env](QLineEdit *edit) { return new ChromeField(edit, env); };

        // Connection.
        name = lineEdit(L10n::t("e.g. My OpenRouter, Local vLLM", L10n::locale()), L10n::t("Name", L10n::locale()));
        // textEdited fires for typing but not for setText, which keeps sync from feeding its own
        // writes back into the draft. The inner change refers to v without copying it and so
        // relies on updateDraft running it before returning; the similar handlers below do the
        // same.
        QObject::connect(name, &QLineEdit::textEdited, this,
                         [&model](const QString &v) { model.updateDraft([&v](CustomEndpoint &e) { e.name = v; }); });
        baseURL = lineEdit(QStringLiteral("https://openrouter.ai/api/v1"), L10n::t("Base URL", L10n::locale()));
        // Goes through setBaseURL instead of updateDraft, because that call also clears the
        // validation message once the address passes.
        QObject::connect(baseURL, &QLineEdit::textEdited, this, [&model](const QString &v) { model.setBaseURL(v); });
        urlError = text(QString(), TextTone::destructive, 10);
        key = lineEdit(L10n::t("sk-... (optional for local)", L10n::locale()), L10n::t("API Key", L10n::locale()));
        key->setEchoMode(QLineEdit::Password);
        // Asks input methods not to suggest or remember what is typed, which matters most while
        // the key is shown in clear and the echo mode no longer hides it.
        key->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
        // The key is held in draftAPIKey, apart from the CustomEndpoint draft, so it does not go
        // through updateDraft.
        QObject::connect(key, &QLineEdit::textEdited, this, [&model](const QString &v) { model.draftAPIKey.set(v); });
        m_eye = new ChromeButton(QString(), small, env);
        // Only flips the flag. The observable then leads to sync, which changes both the echo mode
        // and the text of this button.
        m_eye->setAction([&model] { model.showApiKey.set(!model.showApiKey.value()); });
        header = lineEdit(QStringLiteral("Authorization"), L10n::t("Auth Header", L10n::locale()));
        QObject::connect(header, &QLineEdit::textEdited, this,
                         [&model](const QString &v) { model.updateDraft([&v](CustomEndpoint &e) { e.headerKey = v; }); });
        auto *connection = vstack({editorRow(L10n::t("Name", L10n::locale()), field(name), env),
                                   editorRow(L10n::t("Base URL", L10n::locale()), vstack({field(baseURL), urlError}, 4), env),
                                   editorRow(L10n::t("API Key", L10n::locale()), hstack({field(key), m_eye}, 8), env),
                                   editorRow(L10n::t("Auth Header", L10n::locale()), field(header), env)},
                                  10);

        // Test and model.
        m_test = new ChromeButton(L10n::t("Test Connection & Fetch Models", L10n::locale()), small, env);
        m_test->setSymbol(QStringLiteral("bolt.fill"));
        m_test->setAction([this] { m_page.run([this] { return m_page.m_model.runTestConnection(); }); });
        m_resultDot = new Dot(8, [](const ViewEnvironment &) { return QColor(); });
        m_result = text(QString());
        m_resultLine = hstack({m_resultDot, m_result, nullptr}, 6);
        m_modelField = lineEdit(L10n::t("Model name (e.g. gpt-4o, llama-3.3)", L10n::locale()), L10n::t("Model", L10n::locale()));
        QObject::connect(m_modelField, &QLineEdit::textEdited, this,
                         [&model](const QString &v) { model.updateDraft([&v](CustomEndpoint &e) { e.selectedModel = v; }); });
        m_modelFieldBox = field(m_modelField);
        // Holds either the text field or the dropdown for the model. Keeping both in one holder
        // lets syncModelPicker exchange them without touching the labelled row around it.
        m_modelHolder = new QWidget;
        auto *holder = new QHBoxLayout(m_modelHolder);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(m_modelFieldBox);
        auto *testing = vstack({hstack({m_test, nullptr}), m_resultLine, editorRow(L10n::t("Model", L10n::locale()), m_modelHolder, env)}, 8);

        // Appearance and icon.
        auto *accents = new QWidget;
        auto *accentRow = new QHBoxLayout(accents);
        accentRow->setContentsMargins(0, 0, 0, 0);
        accentRow->setSpacing(8);
        for (const QString &hex : Model::presetColors) {
            auto *dot = new AccentDot(hex, env);
            // The colour is captured by value because the click comes long after the loop variable
            // is gone. The inner lambda may refer to that copy, as it is used during the click.
            dot->setAction([&model, hex] { model.updateDraft([&hex](CustomEndpoint &e) { e.accentColorHex = hex; }); });
            accentRow->addWidget(dot);
            m_accents.push_back(dot);
        }
        accentRow->addStretch(1);
        auto *tiles = new QWidget;
        auto *tileRow = new QHBoxLayout(tiles);
        tileRow->setContentsMargins(0, 0, 0, 0);
        tileRow->setSpacing(6);
        for (const QString &raw : Model::presetIcons) {
            auto *tile = new IconTile(raw, env);
            tile->setAction([&model, raw] { model.chooseIconPreset(raw); });
            tileRow->addWidget(tile);
            m_tiles.push_back(tile);
        }
        tileRow->addStretch(1);
        auto *upload = new ChromeButton(L10n::t("Upload Custom Image...", L10n::locale()), small, env);
        upload->setAction([this] { pickCustomImage(); });
        // Starts with an empty endpoint; the sync at the end of the constructor gives it the draft
        // and decides whether it shows.
        m_preview = new EndpointIcon(CustomEndpoint{}, 24);
        m_removeImage = new ChromeButton(L10n::t("Remove", L10n::locale()), small, env);
        // Clears the filename in the draft and leaves iconPreset as it stands, so a glyph chosen
        // there shows again. The image file itself is not touched by this handler.
        m_removeImage->setAction([&model] { model.updateDraft([](CustomEndpoint &e) { e.customIconFilename.reset(); }); });
        auto *appearance =
            vstack({text(L10n::t("Appearance & Icon", L10n::locale()), TextTone::secondary, 11, QFont::DemiBold),
                    editorRow(L10n::t("Ring Accent", L10n::locale()), accents, env),
                    editorRow(L10n::t("Icon", L10n::locale()), vstack({tiles, hstack({upload, m_preview, m_removeImage, nullptr}, 8)}, 8),
                              env)},
                   10);

        // Budget.
        m_unit = new SegmentedControl({{toRaw(CustomEndpointTrackingUnit::currency), L10n::t("USD ($)", L10n::locale())},
                                       {toRaw(CustomEndpointTrackingUnit::tokens), L10n::t("Tokens (Millions)", L10n::locale())}},
                                      toRaw(CustomEndpointTrackingUnit::currency), env);
        // The control hands over the unit's raw text. Text that matches no unit falls back to
        // currency, so the draft has a valid unit in either case.
        QObject::connect(m_unit, &SegmentedControl::selectionChanged, this, [&model](const QVariant &v) {
            const auto unit = fromRaw<CustomEndpointTrackingUnit>(v.toString()).value_or(CustomEndpointTrackingUnit::currency);
            model.updateDraft([unit](CustomEndpoint &e) { e.trackingUnit = unit; });
        });
        // Builds a number field whose setter is passed in as write. The setter is copied into the
        // handler because it must outlive this constructor. Each keystroke is parsed at once, and
        // emptied or unreadable text stores no value, which for a budget field means unlimited.
        const auto numberField = [&](const QString &placeholder, const QString &label, auto write) {
            QLineEdit *edit = lineEdit(placeholder, label);
            QObject::connect(edit, &QLineEdit::textEdited, this, [&model, write](const QString &v) {
                const std::optional<double> number = Model::parseNumber(v);
                model.updateDraft([&](CustomEndpoint &e) { write(e, number); });
            });
            return edit;
        };
        m_budgetTokens = numberField(L10n::t("e.g. 10.0 (leave empty for unlimited)", L10n::locale()),
                                     L10n::t("Monthly Budget (M tokens)", L10n::locale()),
                                     [](CustomEndpoint &e, std::optional<double> v) { e.monthlyBudgetTokensM = v; });
        m_usedTokens = numberField(L10n::t("e.g. 2.5", L10n::locale()), L10n::t("Tokens Used (M tokens)", L10n::locale()),
                                   [](CustomEndpoint &e, std::optional<double> v) { e.currentTokensUsedM = v; });
        m_budgetUSD = numberField(L10n::t("e.g. 20.00 (leave empty for unlimited)", L10n::locale()),
                                  L10n::t("Monthly Budget ($)", L10n::locale()),
                                  [](CustomEndpoint &e, std::optional<double> v) { e.monthlyBudgetUSD = v; });
        m_spend = numberField(L10n::t("e.g. 4.25", L10n::locale()), L10n::t("Current Spend ($)", L10n::locale()),
                              [](CustomEndpoint &e, std::optional<double> v) { e.currentSpendUSD = v; });
        m_showTokens = new SettingsCheckBox(L10n::t("Show token count instead of percentage (%)", L10n::locale()), false, env);
        m_showDollars = new SettingsCheckBox(L10n::t("Show dollar amount ($) instead of percentage (%)", L10n::locale()), false, env);
        // Both boxes write the same showCurrency flag, although one of them speaks of tokens. One
        // box belongs to each unit's block and one block shows at a time, so the setting carries
        // over when the unit changes.
        for (SettingsCheckBox *box : {m_showTokens, m_showDollars})
            QObject::connect(box, &QAbstractButton::clicked, this,
                             [&model](bool on) { model.updateDraft([on](CustomEndpoint &e) { e.showCurrency = on; }); });
        m_remainingTokens = new SettingsCheckBox(L10n::t("Show remaining budget instead of spent", L10n::locale()), false, env);
        m_remainingDollars = new SettingsCheckBox(L10n::t("Show remaining budget instead of spent", L10n::locale()), false, env);
        // These two share displayRemaining in the same way.
        for (SettingsCheckBox *box : {m_remainingTokens, m_remainingDollars})
            QObject::connect(box, &QAbstractButton::clicked, this,
                             [&model](bool on) { model.updateDraft([on](CustomEndpoint &e) { e.displayRemaining = on; }); });
        auto *resetTokens = new ChromeButton(L10n::t("Reset Tokens", L10n::locale()), small, env);
        resetTokens->setAction([&model] { model.resetTokens(); });
        auto *resetSpend = new ChromeButton(L10n::t("Reset Spend", L10n::locale()), small, env);
        resetSpend->setAction([&model] { model.resetSpend(); });
        // Both blocks are built up front and sync shows the one that fits the unit. Switching
        // units therefore loses none of the figures entered for the other.
        m_tokenBlock = vstack({editorRow(L10n::t("Monthly Budget (M tokens)", L10n::locale()), field(m_budgetTokens), env),
                               editorRow(L10n::t("Tokens Used (M tokens)", L10n::locale()), field(m_usedTokens), env),
                               m_showTokens, m_remainingTokens, hstack({nullptr, resetTokens})},
                              8);
        m_dollarBlock = vstack({editorRow(L10n::t("Monthly Budget ($)", L10n::locale()), field(m_budgetUSD), env),
                                editorRow(L10n::t("Current Spend ($)", L10n::locale()), field(m_spend), env), m_showDollars,
                                m_remainingDollars, hstack({nullptr, resetSpend})},
                               8);
        auto *budget = vstack({text(L10n::t("Monthly Budget & Spend Tracking", L10n::locale()), TextTone::secondary, 11, QFont::DemiBold),
                               editorRow(L10n::t("Tracking Unit", L10n::locale()), hstack({m_unit, nullptr}), env), m_tokenBlock,
                               m_dollarBlock},
                              10);

        // Cancel and save.
        cancel = new ChromeButton(L10n::t("Cancel", L10n::locale()), ChromeButtonStyle{}, env);
        cancel->setAction([&model] { model.cancel(); });
        save = new ChromeButton(L10n::t("Save Endpoint", L10n::locale()), ChromeButtonStyle{ChromeButtonStyle::Kind::prominent, false}, env);
        save->setAction([this] { m_page.run([this] { return m_page.m_model.saveEditingEndpoint(); }); });
        saveProblem = text(QString(), TextTone::warning);

        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 2, 0, 2);
        layout->setSpacing(14);
        for (QWidget *block : {connection, testing, appearance, budget})
            layout->addWidget(block);
        layout->addWidget(saveProblem);
        layout->addWidget(hstack({cancel, nullptr, save}));
        // Fills the controls from the draft, so the form is right before it is first shown.
        sync();
    }

    // Shows the draft; a field being typed into keeps its text and cursor.
    void sync()
    {
        Model &model = m_page.m_model;
        // Without an open draft an empty endpoint stands in, so the lines below need no test of
        // their own. It is a local copy and stays the same for the whole pass.
        const CustomEndpoint draft = model.editingEndpoint.value().value_or(CustomEndpoint{});
        setTextKeepingCursor(name, draft.name);
        setTextKeepingCursor(baseURL, draft.baseURL);
        urlError->setVisible(model.urlValidationError.value().has_value());
        urlError->setText(model.urlValidationError.value().value_or(QString()));
        setTextKeepingCursor(key, model.draftAPIKey.value());
        key->setEchoMode(model.showApiKey.value() ? QLineEdit::Normal : QLineEdit::Password);
        m_eye->setText(model.showApiKey.value() ? L10n::t("Hide", L10n::locale()) : L10n::t("Show", L10n::locale()));
        setTextKeepingCursor(header, draft.headerKey);

        m_test->setEnabled(model.isTestEnabled());
        m_test->setText(model.isTesting.value() ? L10n::t("Testing…", L10n::locale())
                                                : L10n::t("Test Connection & Fetch Models", L10n::locale()));
        const std::optional<CustomEndpointProbe> &result = model.testResult.value();
        m_resultLine->setVisible(result.has_value());
        if (result) {
            const CustomEndpointHealth health = result->health;
            m_resultDot->setColour([health](const ViewEnvironment &env) { return healthColour(health, env.chromePalette); });
            // A probe that carries an error shows that text in place of the health title and
            // latency; the dot is coloured by health in both cases.
            m_result->setText(result->error ? *result->error
                                            : L10n::t("%1 (%2 ms)", L10n::locale(), {title(result->health), result->latencyMs}));
            m_result->setTone(result->error ? TextTone::destructive : TextTone::secondary);
        }
        syncModelPicker(draft);

        // Compares the hex text exactly, so a stored colour outside presetColors, or written in
        // another letter case, leaves every dot unmarked.
        for (AccentDot *dot : m_accents)
            dot->setChecked(dot->toolTip() == draft.accentColorHex);
        // A custom image takes precedence over the glyph, as it does when EndpointIcon paints, so
        // no tile is marked while a filename is set. A draft without a preset matches no tile
        // either.
        for (IconTile *tile : m_tiles)
            tile->setChecked(!draft.customIconFilename && draft.iconPreset == tile->raw());
        // Tries to load the image instead of trusting the filename: one that cannot be loaded
        // hides the preview and the Remove button.
        const bool hasImage = draft.customIconFilename && CustomIconStore::loadIcon(*draft.customIconFilename);
        m_preview->setVisible(hasImage);
        m_preview->setEndpoint(draft);
        m_removeImage->setVisible(hasImage);

        const bool tokens = draft.trackingUnit == CustomEndpointTrackingUnit::tokens;
        m_unit->setSelection(toRaw(draft.trackingUnit));
        m_tokenBlock->setVisible(tokens);
        m_dollarBlock->setVisible(!tokens);
        syncNumber(m_budgetTokens, draft.monthlyBudgetTokensM, Model::tokenFieldText);
        syncNumber(m_usedTokens, draft.currentTokensUsedM, Model::tokenFieldText);
        syncNumber(m_budgetUSD, draft.monthlyBudgetUSD, Model::dollarFieldText);
        syncNumber(m_spend, draft.currentSpendUSD, Model::dollarFieldText);
        // Both boxes of a pair are set, including the hidden one, so it is already right when the
        // unit changes.
        for (SettingsCheckBox *box : {m_showTokens, m_showDollars})
            box->setChecked(draft.showCurrency);
        for (SettingsCheckBox *box : {m_remainingTokens, m_remainingDollars})
            box->setChecked(draft.displayRemaining);

        save->setEnabled(model.isSaveEnabled());
        saveProblem->setVisible(model.saveError.value().has_value());
        saveProblem->setText(model.saveError.value().value_or(QString()));
    }

    // The environment is stored as well as passed on, because syncModelPicker builds dropdowns
    // later and needs the current one.
    void setEnvironment(const ViewEnvironment &env) override
    {
        m_env = env;
        forwardEnvironment(this, env);
    }

    // These are public for the page's accessors, such as nameField, which return null while no
    // editor is open.
    QLineEdit *name;
    QLineEdit *baseURL;
    QLineEdit *key;
    QLineEdit *header;
    SettingsText *urlError;
    SettingsText *saveProblem;
    ChromeButton *cancel;
    ChromeButton *save;

private:
    // A number field shows the stored value, except while the user is typing in it: the text
    // then stays as typed (its value is read on every edit).
    static void syncNumber(QLineEdit *field, const std::optional<double> &value, QString (*format)(const std::optional<double> &))
    {
        // Compares values, not text. If the focused field reads "2.50" and the draft holds 2.5,
        // the text stays even where format would write it differently. After a reset the values
        // differ, so the text is replaced in spite of the focus. Empty text and an absent value
        // count as equal.
        if (field->hasFocus() && Model::parseNumber(field->text()) == value)
            return;
        setTextKeepingCursor(field, format(value));
    }

    // Offers a dropdown when the draft has a list of models and a free text field when it has
    // none. Both edit the same selectedModel, so the choice survives a switch between them.
    void syncModelPicker(const CustomEndpoint &draft)
    {
        const bool picker = !draft.availableModels.isEmpty();
        m_modelFieldBox->setVisible(!picker);
        if (!picker) {
            setTextKeepingCursor(m_modelField, draft.selectedModel);
            // Also forgets the list the dropdown was built from, so that the next list starts with
            // a fresh one.
            if (m_modelPicker) {
                m_modelPicker->hide();
                m_modelPicker->deleteLater();
                m_modelPicker = nullptr;
                m_pickerModels.clear();
            }
            return;
        }
        // The options are given at construction, so a changed list needs a new dropdown. An
        // unchanged list keeps the present one, which matters because sync runs on every keystroke
        // in the editor.
        if (!m_modelPicker || m_pickerModels != draft.availableModels) {
            if (m_modelPicker) {
                // Deletion is deferred because sync can be running inside this dropdown's own
                // selectionChanged signal, by way of updateDraft. Hiding it first keeps the old
                // one from showing beside its successor in the meantime.
                m_modelPicker->hide();
                m_modelPicker->deleteLater();
            }
            // The first option carries an empty value, so picking it clears selectedModel.
            std::vector<ChromeDropdown::Option> options{{QString(), L10n::t("Select a model...", L10n::locale())}};
            for (const QString &id : draft.availableModels)
                options.push_back({id, id});
            m_modelPicker = new ChromeDropdown(L10n::t("Model", L10n::locale()), options, draft.selectedModel, m_env, m_modelHolder);
            m_modelHolder->layout()->addWidget(m_modelPicker);
            m_pickerModels = draft.availableModels;
            Model &model = m_page.m_model;
            QObject::connect(m_modelPicker, &ChromeDropdown::selectionChanged, this, [&model](const QVariant &v) {
                const QString chosen = v.toString();
                model.updateDraft([&chosen](CustomEndpoint &e) { e.selectedModel = chosen; });
            });
        }
        // Runs for a kept dropdown as well as a new one, so a selection changed elsewhere in the
        // model shows up here.
        m_modelPicker->setSelection(draft.selectedModel);
    }

    // Asks for a file, decodes it and has it stored, then puts the resulting filename in the
    // draft. Cancelling, an unreadable file or a failed store each end with the draft unchanged.
    void pickCustomImage()
    {
        const QString path = QFileDialog::getOpenFileName(window(), L10n::t("Upload Custom Image...", L10n::locale()), QString(),
                                                          L10n::t("Images (*.png *.jpg *.jpeg *.svg *.gif *.bmp *.webp)",
                                                                  L10n::locale()));
        // An empty path means the dialog was cancelled.
        if (path.isEmpty())
            return;
        // The dialog's filter goes by file names alone; whether the file really is an image is
        // settled by decoding it.
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            return; // not an image: nothing changes
        Model &model = m_page.m_model;
        // Names the file after the draft's id. If no draft is open, a new upper-case UUID without
        // braces is used instead.
        const QString base = model.editingEndpoint.value() ? model.editingEndpoint.value()->id
                                                           : QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        // The image is stored at this point, before Save; what waits for Save is the filename in
        // the draft.
        if (const std::optional<QString> file = CustomIconStore::saveIcon(image, base))
            model.setCustomIcon(*file);
    }

    CustomEndpointsSettingsView &m_page;
    ViewEnvironment m_env;
    ChromeButton *m_eye;
    ChromeButton *m_test;
    Dot *m_resultDot;
    SettingsText *m_result;
    QWidget *m_resultLine;
    QLineEdit *m_modelField;
    QWidget *m_modelFieldBox;
    QWidget *m_modelHolder;
    // Null while the text field is in use, that is, while the draft lists no models.
    ChromeDropdown *m_modelPicker = nullptr;
    // The models the present dropdown was built with, compared in syncModelPicker to decide
    // whether it must be replaced.
    QStringList m_pickerModels;
    // Kept so that sync can set the checked states; the widgets belong to the rows they were laid
    // out in.
    std::vector<AccentDot *> m_accents;
    std::vector<IconTile *> m_tiles;
    EndpointIcon *m_preview;
    ChromeButton *m_removeImage;
    SegmentedControl *m_unit;
    QLineEdit *m_budgetTokens;
    QLineEdit *m_usedTokens;
    QLineEdit *m_budgetUSD;
    QLineEdit *m_spend;
    SettingsCheckBox *m_showTokens;
    SettingsCheckBox *m_showDollars;
    SettingsCheckBox *m_remainingTokens;
    SettingsCheckBox *m_remainingDollars;
    QWidget *m_tokenBlock;
    QWidget *m_dollarBlock;
};

// ---- CustomEndpointsSettingsView ---------------------------------------------------------

CustomEndpointsSettingsView::CustomEndpointsSettingsView(Preferences &preferences, CustomEndpointNetwork *network,
                                                         const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(preferences, network), m_preferences(preferences), m_env(env)
{
    m_form = new SettingsForm(env, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);

    const ChromeButtonStyle small{ChromeButtonStyle::Kind::standard, true};
    m_add = new ChromeButton(L10n::t("Add Endpoint", L10n::locale()), ChromeButtonStyle{ChromeButtonStyle::Kind::prominent, false}, env);
    m_add->setSymbol(QStringLiteral("plus"));
    m_add->setAction([this] { m_model.startNewEndpoint(); });
    m_templatesButton = new ChromeButton(QString(), small, env);
    m_templatesButton->setSymbol(QStringLiteral("bolt.fill"));
    m_templatesButton->setAction([this] { m_model.toggleTemplates(); });
    m_scan = new ChromeButton(QString(), small, env);
    m_scan->setSymbol(QStringLiteral("network"));
    m_scan->setAction([this] { run([this] { return m_model.scanLocalEngines(); }); });
    // Starts as an empty container with a layout. rebuildDiscovered refills it through layout(),
    // and m_templates below is handled likewise by rebuildTemplates.
    m_discovered = new QWidget;
    new QVBoxLayout(m_discovered);
    m_discovered->layout()->setContentsMargins(0, 4, 0, 0);
    m_discovered->layout()->setSpacing(6);
    m_templates = new QWidget;
    new QVBoxLayout(m_templates);
    m_templates->layout()->setContentsMargins(0, 4, 0, 4);
    m_templates->layout()->setSpacing(8);
    auto *titles = vstack({text(L10n::t("Custom Endpoints", L10n::locale()), TextTone::primary, 15, QFont::DemiBold),
                           text(L10n::t("Connect any OpenAI-compatible API, local inference runtime, or custom proxy.", L10n::locale()),
                                TextTone::secondary, 12)},
                          3);
    auto *titleRow = new QWidget;
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(12);
    titleLayout->addWidget(titles, 1);
    titleLayout->addWidget(m_add, 0, Qt::AlignVCenter);
    m_form->addSection()->addRow(vstack({titleRow, hstack({m_templatesButton, m_scan, nullptr}, 8), m_discovered, m_templates}, 10));

    // The blank title is filled in by syncEditor, which tells a new endpoint from an existing one.
    m_editorSection = m_form->addSection(QStringLiteral(" "));
    m_endpointsSection = m_form->addSection(L10n::t("Configured Endpoints", L10n::locale()));
    // One text is made here and handed to the section again by every rebuildRows, which shows or
    // hides it.
    m_empty = text(L10n::t("No custom endpoints yet. Click 'Add Endpoint' or pick a Quick Template to get started.", L10n::locale()));
    m_empty->setContentsMargins(0, 6, 0, 6);

    // Takes any value type, so one lambda serves observables of different types. It ignores the
    // value, as refresh reads the current state from the model.
    const auto redraw = [this](const auto &) { refresh(); };
    m_watching.push_back(m_model.editingEndpoint.subscribe(this, redraw));
    m_watching.push_back(m_model.draftAPIKey.subscribe(this, redraw));
    m_watching.push_back(m_model.urlValidationError.subscribe(this, redraw));
    m_watching.push_back(m_model.saveError.subscribe(this, redraw));
    m_watching.push_back(m_model.isCreatingNew.subscribe(this, redraw));
    m_watching.push_back(m_model.isTesting.subscribe(this, redraw));
    m_watching.push_back(m_model.testResult.subscribe(this, redraw));
    m_watching.push_back(m_model.showApiKey.subscribe(this, redraw));
    m_watching.push_back(m_model.isScanningPorts.subscribe(this, redraw));
    // Has no redraw subscription of its own, because rebuildTemplates calls refresh itself. Both
    // this and the next one create widgets, so they are kept apart from the redraws that come with
    // each keystroke.
    m_watching.push_back(m_model.showTemplates.subscribe(this, [this](const bool &) { rebuildTemplates(); }));
    m_watching.push_back(m_model.detectedPresets.subscribe(this, [this](const auto &) { rebuildDiscovered(); }));
    // Stored records are not observables of the model, so saved edits, switches and probe results
    // reach the list by this signal.
    connect(&preferences, &Preferences::changed, this, [this] { rebuildRows(); });
    // These calls come after the whole page is built: rebuildTemplates leads through refresh to
    // syncEditor, which uses the scan button and the editor section, and rebuildRows needs the
    // endpoints section and the empty text.
    rebuildTemplates();
    rebuildDiscovered();
    rebuildRows();
    refresh();
}

CustomEndpointsSettingsView::~CustomEndpointsSettingsView() = default;

// Takes a function that starts the coroutine, not a task already running. The function is moved
// into the closure, so the caller's temporary may go as soon as this returns.
void CustomEndpointsSettingsView::run(std::function<QCoro::Task<void>()> action)
{
    Async::spawn(this, Log::usage(), [action = std::move(action)]() { return action(); });
}

// Sets texts and states from the model and writes nothing back, so it can be run as often as
// observables change.
void CustomEndpointsSettingsView::refresh()
{
    m_templatesButton->setText(m_model.showTemplates.value() ? L10n::t("Hide Templates", L10n::locale())
                                                             : L10n::t("Quick Templates", L10n::locale()));
    // Disabled during a scan so that a second one cannot be started from the button.
    m_scan->setEnabled(!m_model.isScanningPorts.value());
    m_scan->setText(m_model.isScanningPorts.value() ? L10n::t("Scanning…", L10n::locale())
                                                    : L10n::t("Scan Local Engines", L10n::locale()));
    syncEditor();
}

// Keeps the editor in step with the draft: built when one appears, reused while one stays open,
// dropped when it is gone.
void CustomEndpointsSettingsView::syncEditor()
{
    const bool open = m_model.editingEndpoint.value().has_value();
    if (!open) {
        if (m_editor) {
            // The section lets go of the row before the pointer is cleared. The next draft gets a
            // new Editor, so focus and cursor positions do not carry over from the last one.
            m_editorSection->setRows({});
            m_editor = nullptr;
        }
        m_editorSection->hide();
        return;
    }
    // If another draft replaces the open one, this Editor stays and the sync below loads the new
    // values into it.
    if (!m_editor) {
        m_editor = new Editor(*this, m_env);
        m_editorSection->setRows({m_editor});
    }
    m_editorSection->header()->setText(m_model.isCreatingNew.value() ? L10n::t("New Custom Endpoint", L10n::locale())
                                                                     : L10n::t("Edit Endpoint", L10n::locale()));
    m_editorSection->show();
    m_editor->sync();
}

void CustomEndpointsSettingsView::rebuildDiscovered()
{
    QLayout *layout = m_discovered->layout();
    // A layout item does not own its widget, so the two are deleted separately. takeAt returns
    // null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<CustomEndpointPreset> &found = m_model.detectedPresets.value();
    m_discovered->setVisible(!found.isEmpty());
    if (found.isEmpty())
        return;
    layout->addWidget(text(L10n::t("Discovered Local Services:", L10n::locale()), TextTone::secondary, 11, QFont::Medium));
    for (const CustomEndpointPreset &preset : found) {
        auto *add = new ChromeButton(L10n::t("Add to Endpoints", L10n::locale()), ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, m_env);
        // Copies the preset, since found refers to the model's list, which a later scan can change
        // while the button is still on screen.
        add->setAction([this, preset] { m_model.applyPreset(preset); });
        auto *address = text(preset.baseURL, TextTone::tertiary, 10);
        address->setWordWrap(false);
        // As in EndpointRow, a long address takes the space left and does not widen the page.
        address->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto *tile = hstack({new Dot(8, [](const ViewEnvironment &env) { return env.chromePalette.success; }),
                             text(preset.name, TextTone::primary, 11), address, nullptr, add},
                            8);
        tile->setContentsMargins(10, 6, 10, 6);
        layout->addWidget(tile);
    }
    // The texts above were made without an environment, so the current one is passed down once
    // they are in place.
    pushEnvironment(m_discovered, m_env);
}

// Empties the panel and refills it only while it is open, so the tiles of a closed panel do not
// exist.
void CustomEndpointsSettingsView::rebuildTemplates()
{
    QLayout *layout = m_templates->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_templates->setVisible(m_model.showTemplates.value());
    // Updates the button between "Hide Templates" and "Quick Templates". It stands before the
    // early return so that closing the panel changes the text too.
    refresh();
    if (!m_model.showTemplates.value())
        return;
    layout->addWidget(text(L10n::t("Choose a preset to pre-fill settings:", L10n::locale()), TextTone::secondary, 11, QFont::Medium));
    auto *grid = new QWidget;
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setHorizontalSpacing(8);
    cells->setVerticalSpacing(8);
    // Equal stretch gives both columns the same width whatever the length of the names.
    cells->setColumnStretch(0, 1);
    cells->setColumnStretch(1, 1);
    int index = 0;
    for (const CustomEndpointPreset &preset : CustomEndpointPreset::templates()) {
        auto *tile = new PresetTile(preset, m_env);
        tile->setAction([this, preset] { m_model.applyPreset(preset); });
        // Fills two columns row by row: index 0 goes to (0, 0), 1 to (0, 1), 2 to (1, 0) and 3 to
        // (1, 1).
        cells->addWidget(tile, index / 2, index % 2);
        ++index;
    }
    layout->addWidget(grid);
    pushEnvironment(m_templates, m_env);
}

// Matches rows to records by id, so a row whose record remains keeps its widgets. With rows A and
// B and records B and C, B is updated, C is built, and A is left out of both the new map and the
// list given to the section.
void CustomEndpointsSettingsView::rebuildRows()
{
    const QList<CustomEndpoint> endpoints = m_model.endpoints();
    QHash<QString, QWidget *> kept;
    std::vector<QWidget *> ordered;
    for (const CustomEndpoint &endpoint : endpoints) {
        // take removes the entry and gives null for an unknown id. The cast holds because
        // EndpointRow is the only type stored in m_rows. A repeated id would find nothing the
        // second time and get a second row, with the later one kept in the map.
        auto *row = static_cast<EndpointRow *>(m_rows.take(endpoint.id));
        if (row)
            row->setEndpoint(endpoint);
        else
            row = new EndpointRow(*this, endpoint, m_env);
        kept.insert(endpoint.id, row);
        ordered.push_back(row);
    }
    m_rows = kept;
    // Tested before m_empty is appended; afterwards the list would never be empty and the text
    // would never show.
    m_empty->setVisible(ordered.empty());
    ordered.push_back(m_empty);
    m_endpointsSection->setRows(ordered);
}

// Null while no draft is open. Each opening builds a new Editor, so the pointer should be fetched
// again and not kept; the same goes for the accessors below.
QLineEdit *CustomEndpointsSettingsView::nameField() const
{
    return m_editor ? m_editor->name : nullptr;
}

QLineEdit *CustomEndpointsSettingsView::baseURLField() const
{
    return m_editor ? m_editor->baseURL : nullptr;
}

QLineEdit *CustomEndpointsSettingsView::keyField() const
{
    return m_editor ? m_editor->key : nullptr;
}

ChromeButton *CustomEndpointsSettingsView::saveButton() const
{
    return m_editor ? m_editor->save : nullptr;
}

ChromeButton *CustomEndpointsSettingsView::cancelButton() const
{
    return m_editor ? m_editor->cancel : nullptr;
}

// The text exists as long as the editor does and is merely hidden when the address has no error,
// so a non-null result does not mean there is one.
SettingsText *CustomEndpointsSettingsView::urlError() const
{
    return m_editor ? m_editor->urlError : nullptr;
}

// Like urlError, it is there even when the last save had no problem; its visibility tells the
// difference.
SettingsText *CustomEndpointsSettingsView::saveProblem() const
{
    return m_editor ? m_editor->saveProblem : nullptr;
}

// Stored before it is passed on, because rows, tiles and editors created later are built with
// m_env.
void CustomEndpointsSettingsView::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    forwardEnvironment(this, env);
}

#include "moc_CustomEndpointsSettingsView.cpp"
