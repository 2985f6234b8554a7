#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/Observable.h"
#include "Providers/CustomEndpoints/CustomEndpointsSettingsModel.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <vector>

class ChromeButton;
class FormSection;
class QLineEdit;
class SettingsForm;
class SettingsText;

// The circular icon of an endpoint: its accent at a fifth of its strength, and on it the
// user's own image, else the preset's provider mark in the accent, else a server mark.
class EndpointIcon : public QWidget
{
    Q_OBJECT
public:
    EndpointIcon(const CustomEndpoint &endpoint, double size, QWidget *parent = nullptr);
    void setEndpoint(const CustomEndpoint &endpoint);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CustomEndpoint m_endpoint;
    double m_size;
};

// The custom endpoints page of the settings window: the stored endpoints with their switches,
// probes, editing and deletion, ready-made templates, a scan of the local inference ports,
// and the editor of a new or stored endpoint. Draws the page model and hands it every action.
// Main thread.
class CustomEndpointsSettingsView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    // `network` replaces the shared one (tests).
    CustomEndpointsSettingsView(Preferences &preferences, CustomEndpointNetwork *network = nullptr,
                                const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~CustomEndpointsSettingsView() override;

    CustomEndpointsSettingsModel &model() { return m_model; }
    ChromeButton *addButton() const { return m_add; }
    ChromeButton *templatesButton() const { return m_templatesButton; }
    ChromeButton *scanButton() const { return m_scan; }
    FormSection *editorSection() const { return m_editorSection; }
    FormSection *endpointsSection() const { return m_endpointsSection; }
    // The editor's pieces, present while it is open.
    QLineEdit *nameField() const;
    QLineEdit *baseURLField() const;
    QLineEdit *keyField() const;
    ChromeButton *saveButton() const;
    ChromeButton *cancelButton() const;
    SettingsText *urlError() const;
    SettingsText *saveProblem() const;
    // The row of a stored endpoint.
    QWidget *row(const QString &id) const { return m_rows.value(id); }

    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

private:
    class Editor;
    class EndpointRow;

    void rebuildDiscovered();
    void rebuildTemplates();
    void rebuildRows();
    void syncEditor();
    void run(std::function<QCoro::Task<void>()> action);

    CustomEndpointsSettingsModel m_model;
    Preferences &m_preferences;
    ViewEnvironment m_env;
    SettingsForm *m_form;
    ChromeButton *m_add;
    ChromeButton *m_templatesButton;
    ChromeButton *m_scan;
    QWidget *m_discovered;
    QWidget *m_templates;
    FormSection *m_editorSection;
    Editor *m_editor = nullptr;
    FormSection *m_endpointsSection;
    SettingsText *m_empty;
    QHash<QString, QWidget *> m_rows;
    std::vector<Subscription> m_watching;
};
