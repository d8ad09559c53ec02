#pragma once

#include "db/ClaveAsunto.h"
#include "db/procedures/Adjuntos.h"

#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdImprimir;
} // namespace Botones

// "Ver archivos adjuntos": the files attached to the matter its opener shows (the key of the opener's header
// panel), a preview of the one clicked, and "&Imprimir" to open it in the desktop's default application.
// It writes nothing.
class FrmVerArchivosAdjuntos : public QDialog {
    Q_OBJECT
public:
    FrmVerArchivosAdjuntos(Sesion &sesion, const ClaveAsunto &clave, QWidget *parent = nullptr);

private:
    void carga();
    void vistaPrevia(int fila);
    void abre();

    Sesion &m_sesion;
    ClaveAsunto m_clave;
    QList<ArchivoAdjunto> m_archivos;
    QString m_rutaActual;
    QListWidget *lista = nullptr;
    QLabel *Imagen = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
