#include "capture/FrmVerArchivosAdjuntos.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/ErrorBD.h"
#include "platform/Controles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

FrmVerArchivosAdjuntos::FrmVerArchivosAdjuntos(Sesion &sesion, const ClaveAsunto &clave, QWidget *parent)
    : QDialog(parent)
    , m_sesion(sesion)
    , m_clave(clave)
{
    setWindowTitle(QStringLiteral("Ver archivos adjuntos"));
    setSizeGripEnabled(true);
    VELTA_CREA(lista, this);
    VELTA_CREA(Imagen, this);
    Imagen->setScaledContents(true);
    Imagen->setMinimumSize(320, 240);
    Imagen->setStyleSheet(QStringLiteral("QLabel#Imagen { border: 1px solid red; }"));
    CmdImprimir = new Botones::CmdImprimir(this);
    CmdCerrar = new Botones::CmdCerrar(this);

    auto *encabezado = new QLabel(QStringLiteral("Haga clic en un archivo apra verlo en vista previa"), this);
    QFont negrita = encabezado->font();
    negrita.setBold(true);
    encabezado->setFont(negrita);
    auto *rejilla = new QGridLayout(this);
    rejilla->addWidget(encabezado, 0, 0, 1, 2);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Archivos adjuntos:"), lista, this), 1, 0);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Vista Previa:"), Imagen, this), 1, 1);
    rejilla->addWidget(lista, 2, 0);
    rejilla->addWidget(Imagen, 2, 1);
    rejilla->setColumnStretch(1, 2);
    rejilla->setColumnStretch(0, 1);
    rejilla->setRowStretch(2, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdImprimir);
    botones->addWidget(CmdCerrar);
    rejilla->addLayout(botones, 3, 0, 1, 2);

    // Nothing to open until an entry is chosen.
    CmdImprimir->Enabled(false);
    connect(lista, &QListWidget::currentRowChanged, this, &FrmVerArchivosAdjuntos::vistaPrevia);
    connect(CmdImprimir, &Botones::CmdImprimir::Click, this, &FrmVerArchivosAdjuntos::abre);
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &QDialog::accept);
    carga();
}

void FrmVerArchivosAdjuntos::carga()
{
    lista->clear();
    m_actual = {};
    try {
        m_archivos = TKMSArchivosAdjuntos(m_sesion.conexion(), m_clave);
    } catch (const ErrorBD &e) {
        m_archivos.clear();
        CmdImprimir->hide();
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar el asunto.") + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    for (const ArchivoAdjunto &a : std::as_const(m_archivos))
        lista->addItem(a.NombreArchivo);
    if (m_archivos.isEmpty()) {
        m_sesion.prompts().mensaje(
            QStringLiteral("El Folio no tiene Archivos Adjuntos"), Mensajes::TituloSistema, Prompts::Icono::Ninguno);
        CmdImprimir->hide();
    }
}

bool FrmVerArchivosAdjuntos::localiza(int fila)
{
    m_actual = {};
    try {
        m_actual
            = LocalizaAdjunto(m_sesion.conexion(), m_sesion.CarpetaAdjuntos, m_clave, m_archivos.at(fila).RutaArchivo);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar el asunto.") + m_sesion.DobleSalto + e.numeroYTexto());
        return false;
    }
    return true;
}

void FrmVerArchivosAdjuntos::vistaPrevia(int fila)
{
    if (fila < 0 || fila >= m_archivos.size())
        return;
    const bool localizado = localiza(fila);
    CmdImprimir->Enabled(localizado);
    // A missing or unreadable file shows no picture rather than the previous file's. The picture is read from the
    // file found, never again by its path: whatever was put in its place since cannot keep the screen waiting.
    QImage imagen;
    if (localizado && m_actual.archivo) {
        QImageReader lector(m_actual.archivo.get());
        imagen = lector.read();
    }
    if (imagen.isNull())
        Imagen->clear();
    else
        Imagen->setPixmap(QPixmap::fromImage(imagen));
}

void FrmVerArchivosAdjuntos::abre()
{
    const int fila = lista->currentRow();
    // Looked for again: a copy that an attach under way was still naming at the preview has its name now.
    if (fila < 0 || fila >= m_archivos.size() || !localiza(fila))
        return;
    // Only a file found open is handed over: the desktop's application opens it in a process of its own.
    if (!m_actual.archivo) {
        MensajeError(m_sesion.prompts(), QStringLiteral("No se encuentra el archivo ") + m_actual.ruta);
        return;
    }
    if (!AbreConAplicacion(m_sesion, m_actual.ruta))
        MensajeError(m_sesion.prompts(), QStringLiteral("No hay una aplicación que abra el archivo ") + m_actual.ruta);
}
