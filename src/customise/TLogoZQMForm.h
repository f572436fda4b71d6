#pragma once
// Owner details: the printout logo of the meter (upper half: open a picture,
// see the one-bit logo exactly as it will be printed, load it to the meter or
// remove it) and the four printout header lines (lower half). The lines and
// the picture's path are kept in the settings file; the picture is read
// again from that path when the settings are restored.
#include "MeterUpload.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class WindowSettings;

class TLogoZQMForm : public QDialog {
    Q_OBJECT
public:
    explicit TLogoZQMForm(QWidget* mainWindow = nullptr);
    ~TLogoZQMForm() override;

    void setParts(MeterUploadParts parts) { parts_ = std::move(parts); }
    void setSettings(std::shared_ptr<WindowSettings> settings) { settings_ = std::move(settings); }
    // Asks the user for a picture file; the empty string when cancelled.
    // Default: the open-picture dialog with "Bitmaps (*.bmp)" first.
    std::function<QString()> pickPicture;

    // Logo half
    QLabel* Label1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* Button1;
    QFrame* Bevel1;
    QLabel* Image2;      // the logo exactly as it will be sent, one screen pixel a dot
    QLabel* LabNazwaPIC; // hidden: full path of the picture
    // The logo as it will be printed, 256 x 56, one bit per pixel; null until
    // a picture has been loaded.
    const QImage& bbm() const { return bbm_; }

    // Text half
    std::array<QLabel*, 4> lineLabels; // Label2 .. Label5
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QPushButton* BitBtn3;

public slots:
    void BitBtn1Click();
    UploadOutcome BitBtn2Click();
    UploadOutcome Button1Click();
    UploadOutcome BitBtn3Click();

public:
    // Loads the picture into bbm and the preview; on failure says why and
    // leaves both as they were. True when loaded.
    bool LoadLogoPicture(const QString& fileName);
    // After the settings are restored: the stored picture is loaded again
    // when its path is longer than five characters.
    void JvFormStorage1AfterRestorePlacement();

protected:
    void setVisible(bool visible) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void restoreSettings();
    void storeSettings();
    void showPreview();
    void tellUser(const QString& message);
    std::array<QLineEdit*, 4> edits() const { return {Edit1, Edit2, Edit3, Edit4}; }
    template <class Upload> UploadOutcome runUpload(Upload&& upload);

    MeterUploadParts parts_;
    std::shared_ptr<WindowSettings> settings_;
    QImage bbm_;
    QString restoreError_;
    bool settingsRead_ = false;
    bool settingsWritten_ = false;
};
