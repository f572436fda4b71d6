#pragma once
// Supplier names on the meter: the user types a new supplier name and loads
// it to the meter (SupplierUpload). The entry field keeps only spaces, digits
// and ASCII letters, at most 23; the name is kept in the settings file.
#include "MeterUpload.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class WindowSettings;

class TDostawcyForm : public QDialog {
    Q_OBJECT
public:
    explicit TDostawcyForm(QWidget* mainWindow = nullptr);
    ~TDostawcyForm() override;

    // What the upload works on; set by the main window before the first showing.
    void setParts(MeterUploadParts parts) { parts_ = std::move(parts); }
    // The window's section of the settings file: read at the first showing,
    // written each time the window closes.
    void setSettings(std::shared_ptr<WindowSettings> settings) { settings_ = std::move(settings); }

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* BitBtn3;

public slots:
    void Edit1Change();
    UploadOutcome BitBtn3Click();

protected:
    void setVisible(bool visible) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void restoreSettings();
    void storeSettings();

    MeterUploadParts parts_;
    std::shared_ptr<WindowSettings> settings_;
    bool settingsRead_ = false;
    bool settingsWritten_ = false;
};
