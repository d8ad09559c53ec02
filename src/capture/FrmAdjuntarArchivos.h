#pragma once

#include "db/ModoSeguimiento.h"
#include <QDialog>
#include <QString>

class DatosCapturaInicial;
class QToolButton;
class Sesion;
namespace Botones {
class CmdCerrar;
}

// "Adjuntar archivos": the user finds a matter of the own area in the header panel, then "&Adjuntar" asks for
// the folder of the scanned pictures and opens FrmAdjuntar on it for the matter shown. The panel's search and
// its attached-files button do nothing here.
class FrmAdjuntarArchivos : public QDialog {
    Q_OBJECT
public:
    // `modo`: the mode the main window last opened a routing or follow-up screen in, which the header panel
    // follows.
    explicit FrmAdjuntarArchivos(
        Sesion &sesion, QWidget *padre = nullptr, ModoSeguimiento modo = ModoSeguimiento::Ninguno);

    // The folder chosen by the last "&Adjuntar"; empty when that choice was cancelled.
    QString vRutaDeJpgs() const { return m_vRutaDeJpgs; }

private:
    void adjunta();

    Sesion &m_sesion;
    QString m_vRutaDeJpgs;
    ::DatosCapturaInicial *DatosCapturaInicial = nullptr;
    QToolButton *CmdAdjuntar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
