/*
 * Builds a form whose window comes from a generated Designer class and whose event overrides note
 * each event in a string log before passing it to an optional handler. A test sets the handlers it
 * needs, drives the form, and then compares the log and the counters. Key codes and the unload
 * flag travel by reference, so a handler can change what the caller of the override gets back.
 */
#pragma once
// A small result-like window built from a Designer file with the forms layer's controls as
// promoted widgets; tests attach handlers and read what ran from its log.
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DTPicker.h"
#include "platform/forms/FlatButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "ui_frmSample.h"

#include <QStringList>

class SampleForm : public qm::forms::Form {
public:
    explicit SampleForm(const QString& name = QStringLiteral("frmSample"))
    {
        setObjectName(name);
    }

    Ui::frmSample ui{}; // null pointers until the window loads
    QStringList log;
    int loads = 0;
    int activations = 0;
    std::function<void(SampleForm&)> onLoad;
    std::function<void(int& KeyCode, int Shift)> onKeyDown;
    std::function<void(int& KeyAscii)> onKeyPress;
    std::function<void(int& Cancel)> onUnload;

protected:
    void SetupUi() override { ui.setupUi(this); }
    void Form_Load() override
    {
        ++loads;
        log << QStringLiteral("Load");
        // The counter and the log entry are already up to date here, so a handler that reads them
        // sees this load included.
        if (onLoad)
            onLoad(*this);
    }
    void Form_Activate() override
    {
        ++activations;
        log << QStringLiteral("Activate");
    }
    void Form_KeyDown(int& KeyCode, int Shift) override
    {
        log << QStringLiteral("Form_KeyDown %1").arg(KeyCode);
        if (onKeyDown)
            onKeyDown(KeyCode, Shift);
    }
    void Form_KeyPress(int& KeyAscii) override
    {
        log << QStringLiteral("Form_KeyPress %1").arg(KeyAscii);
        if (onKeyPress)
            onKeyPress(KeyAscii);
    }
    void Form_Unload(int& Cancel) override
    {
        log << QStringLiteral("Unload");
        if (onUnload)
            onUnload(Cancel);
    }
};
