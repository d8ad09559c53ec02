#pragma once

#include <QString>
#include <functional>

class QDialog;

// Runs the action that opens a modal dialog (at once or later, from the event loop); when the dialog opens,
// hands it to alAbrir and closes it. Waits up to esperaMs after the action for a dialog opened later. Returns
// the dialog's object name, empty when none opened.
QString abreYCierraModal(
    const std::function<void()> &accion, const std::function<void(QDialog *)> &alAbrir, int esperaMs = 0);
