/*
 * Builds a Qt dialog for each kind of request, runs it and turns the outcome into the layer's own
 * results. Each RunInQt overload sets its dialog up completely and then hands it to RunModally,
 * which returns once the dialog has finished or a WM_QUIT is waiting. Texts pass through ToQt and
 * FromQt on the way in and out, file names through HostPath and SystemPath as well. The Qt dialogs
 * live on the stack of their RunInQt, so pointers to their widgets are good only until it returns.
 */
#include "platform/ui/desktop/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "platform/files/path.h"
#include "platform/ui/desktop/qt_convert.h"
#include "platform/ui/message.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// How soon the loop below notices that the dialog has closed.
constexpr Duration kClosingCheck = 20ms;

// The layer's own loop in place of Qt's, so that timers and paints go on. The dialog has no Qt parent,
// because one of those messages may destroy the window behind it.
int RunModally(QDialog& dialog) {
    bool finished = false;
    // Dies before `finished` and takes the connection with it. A dialog still open after WM_QUIT
    // can then no longer write to a flag that is gone.
    const QObject connectionLife;
    QObject::connect(&dialog, &QDialog::finished, &connectionLife, [&finished] { finished = true; });
    if (const QWidget* active = QApplication::activeWindow()) {
        dialog.winId();  // makes the native window
        // Tells the window manager which window to stay above, without making that window the
        // dialog's Qt parent.
        dialog.windowHandle()->setTransientParent(active->windowHandle());
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    while (!finished) {
        // Ends the dialog as if it had been cancelled. For a message box Rejected is neither Yes
        // nor Ok, so its Dismissal answer is used.
        if (PeekMessage({.first = WM_QUIT, .last = WM_QUIT})) return QDialog::Rejected;
        PumpMessages(Now() + kClosingCheck);
    }
    return dialog.result();
}

QMessageBox::Icon IconOf(MessageBox::Icon icon) {
    // In the order of MessageBox::Icon.
    constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                            QMessageBox::Warning, QMessageBox::Information};
    // The enum's value is the index: Exclamation is 3 and picks Warning. A new icon needs its
    // entry at the same place in the table.
    return kIcons[static_cast<size_t>(icon)];
}

QMessageBox::StandardButtons ButtonsOf(MessageBox::Buttons buttons) {
    if (buttons == MessageBox::Buttons::YesNo) return QMessageBox::Yes | QMessageBox::No;
    return buttons == MessageBox::Buttons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel;
}

// "Titles (*.kxl)|*.kxl;*.kxr||" becomes "Titles (*.kxl *.kxr)".
QStringList NameFilters(std::string_view filter) {
    const QStringList fields = ToQt(filter).split('|');
    QStringList filters;
    // Fields go in pairs of description and patterns. The example splits into four, the last two
    // empty, so the loop stops at i = 2; a description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < fields.size() && !fields[i].isEmpty(); i += 2) {
        // In Qt "*.*" would match only names with a dot, so it becomes "*".
        const QString patterns = QString(fields[i + 1]).replace(';', ' ').replace("*.*", "*");
        // Cuts off the patterns that the description repeats, which would otherwise appear twice.
        // "All files" has none, stays whole and gives "All files (*)".
        filters << fields[i].section("(*", 0, 0).trimmed() + " (" + patterns + ")";
    }
    return filters;
}

QString HostPathForQt(std::string_view path) {
    return QString::fromStdString(HostPath(path).value_or(""));
}

QWidget* MakeWidget(const DialogControl& control, QDialog& dialog) {
    const QString text = ToQt(control.text);
    if (control.kind == DialogControl::Kind::Label) {
        auto* label = new QLabel(text, &dialog);
        // Otherwise Qt might take a text that looks like HTML for markup.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    if (control.kind == DialogControl::Kind::Button) {
        auto* button = new QPushButton(text, &dialog);
        // Every button closes the dialog: the one with the id of Ok accepts and also answers
        // Enter, any other id rejects.
        const bool ok = control.id == static_cast<int32_t>(DialogResult::Ok);
        button->setDefault(ok);
        QObject::connect(button, &QPushButton::clicked, &dialog, ok ? &QDialog::accept : &QDialog::reject);
        return button;
    }
    auto* edit = new QLineEdit(text, &dialog);
    if (control.kind == DialogControl::Kind::MaskedEdit) edit->setEchoMode(QLineEdit::Password);
    return edit;
}

}  // namespace

DialogResult RunInQt(const MessageBox& box) {
    QMessageBox dialog(IconOf(box.icon), ToQt(box.caption).trimmed(), ToQt(box.text), ButtonsOf(box.buttons));
    dialog.setTextFormat(Qt::PlainText);
    const int chosen = RunModally(dialog);
    // The result is the value of the button pressed. No, Cancel and closing without a choice all
    // go on to Dismissal, which gives No for a YesNo box.
    if (chosen == QMessageBox::Yes) return DialogResult::Yes;
    return chosen == QMessageBox::Ok ? DialogResult::Ok : box.Dismissal();
}

std::vector<std::string> RunInQt(const FileDialog& request) {
    QFileDialog dialog;
    if (request.kind == FileDialog::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    } else {
        dialog.setFileMode(request.kind == FileDialog::Kind::Open ? QFileDialog::ExistingFile
                                                                  : QFileDialog::ExistingFiles);
    }
    dialog.setDirectory(HostPathForQt(CurrentFolder()));
    // The part after the last dot: "kxl", ".kxl" and "*.kxl" all give "kxl".
    dialog.setDefaultSuffix(ToQt(request.defaultExtension).section('.', -1));
    if (!request.filter.empty()) dialog.setNameFilters(NameFilters(request.filter));
    if (!request.fileName.empty()) dialog.selectFile(HostPathForQt(request.fileName));

    std::vector<std::string> paths;
    if (RunModally(dialog) != QDialog::Accepted) return paths;
    for (const QString& path : dialog.selectedFiles()) paths.push_back(SystemPath(path.toStdString()));
    return paths;
}

DialogResult RunInQt(Dialog& model) {
    QDialog dialog;
    dialog.setWindowTitle(ToQt(model.caption));
    dialog.setFixedSize(model.clientSize.width, model.clientSize.height);

    // Points into model.controls, so that vector must not change until the texts have been read
    // back.
    std::vector<std::pair<DialogControl*, const QLineEdit*>> edits;
    for (DialogControl& control : model.controls) {
        // A hidden control gets no widget and keeps its text, even after Ok.
        if (!control.visible) continue;
        QWidget* widget = MakeWidget(control, dialog);  // the dialog owns it
        widget->setGeometry(ToQt(control.rect));
        widget->setEnabled(control.enabled);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // The first visible edit box gets the keyboard. Each one has its text selected, so
            // typing replaces it.
            if (edits.empty()) edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            edits.emplace_back(&control, edit);
        }
    }
    if (RunModally(dialog) != QDialog::Accepted) return DialogResult::Cancel;
    for (const auto& [control, edit] : edits) control->text = FromQt(edit->text());
    return DialogResult::Ok;
}

}  // namespace platform
