/// Opens the addresses of the configuration: "page:NAME" inside the game, anything else through the system.
#pragma once

#include "engine/Service.h"
#include "platform/Browser.h"
#include "ui/links/PageDialog.h"

class Links : public Service<Links> {
public:
    /// Nothing for an empty address. The player is told of one that cannot be opened.
    void Open(const QString& address);
    /// For a text that may come from anywhere: only an http or https address opens.
    void OpenWebAddress(const QString& text);

    AddressOpener Opener;

private:
    PageDialog pageDialog;
};
