#pragma once

#include "app/DialogoSinCierre.h"
#include "db/ClaveAsunto.h"

#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// "Adjuntar archivos": the ".jpg" pictures of a folder with a preview; ">" and "<" collect the ones to attach
// and "&Guardar" attaches them all to the matter, or none (AdjuntaArchivos). After a save, saving stays off
// until the dialog is opened again.
class FrmAdjuntar : public DialogoSinCierre {
    Q_OBJECT
public:
    // The folder whose pictures are listed (empty: none) and the matter that receives them.
    FrmAdjuntar(Sesion &sesion, const QString &carpeta, const ClaveAsunto &clave, QWidget *padre = nullptr);

private:
    void carga();
    void vistaPrevia();
    void agrega();
    void quita();
    void guarda();

    Sesion &m_sesion;
    QString m_carpeta;
    ClaveAsunto m_clave;
    QListWidget *Archivos = nullptr;
    QPushButton *CmdAgregar = nullptr;
    QPushButton *CmdQuitar = nullptr;
    QListWidget *LstArchivos = nullptr;
    QLabel *Imagen = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
