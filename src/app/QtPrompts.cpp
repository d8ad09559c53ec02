/*
 * Asks and tells the user things through Qt's dialogs and turns the outcome into plain values: an
 * empty path, an empty optional, false or a Respuesta stands for a dialog that was given up. Each
 * call builds its dialog on the stack over padre(), runs it modally with exec() and reads the
 * result before the dialog goes. The two message boxes share the icon, button and text helpers;
 * the three file prompts go through eligeArchivo and differ in mode and options.
 */
#include "app/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <algorithm>

namespace {

// The file list's sizes and dates in the program's language: Qt writes them in the language of the machine's
// session ("13 Dec 2026"), whatever the program's.
class ArchivosEnEspaniol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Writes only the display text of file sizes and of dates; other roles, columns and source
    // models go to the base class, so names, icons and alignment stay Qt's own. A folder's size
    // cell goes that way too.
    QVariant data(const QModelIndex &indice, int rol) const override
    {
        const auto *archivos = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (rol == Qt::DisplayRole && archivos) {
            // The proxy's index means nothing to the file system model: it must be mapped before
            // isDir(), size() or lastModified() is asked.
            const QModelIndex origen = mapToSource(indice);
            if (indice.column() == ColumnaTamanio && !archivos->isDir(origen))
                return QLocale().formattedDataSize(archivos->size(origen));
            if (indice.column() == ColumnaFecha)
                return QLocale().toString(archivos->lastModified(origen), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(indice, rol);
    }

private:
    static constexpr int ColumnaTamanio = 1; // the columns of Qt's file list
    static constexpr int ColumnaFecha = 3;
};

// Qt's own file dialog, also where the desktop offers one of its own: it speaks the program's language.
QString eligeArchivo(QWidget *padre, const QString &titulo, const QString &ruta, const QString &filtro,
    QFileDialog::FileMode modo, QFileDialog::AcceptMode accion = QFileDialog::AcceptOpen,
    QFileDialog::Options opciones = {})
{
    QFileDialog dialogo(padre, titulo, ruta, filtro);
    // Set before the proxy model: a native dialog does not use one, and the sizes and dates would
    // keep the session's language.
    dialogo.setOptions(opciones | QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(modo);
    dialogo.setAcceptMode(accion);
    // Owned by the dialog, which deletes it on every way out.
    dialogo.setProxyModel(new ArchivosEnEspaniol(&dialogo));
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

QMessageBox::Icon iconoQt(Prompts::Icono icono)
{
    switch (icono) {
    case Prompts::Icono::Critico:
        return QMessageBox::Critical;
    case Prompts::Icono::Informativo:
        return QMessageBox::Information;
    case Prompts::Icono::Pregunta:
        return QMessageBox::Question;
    case Prompts::Icono::Advertencia:
        return QMessageBox::Warning;
    case Prompts::Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton botonQt(Prompts::Respuesta r)
{
    switch (r) {
    case Prompts::Respuesta::Si:
        return QMessageBox::Yes;
    case Prompts::Respuesta::No:
        return QMessageBox::No;
    case Prompts::Respuesta::Cancelar:
        return QMessageBox::Cancel;
    case Prompts::Respuesta::Aceptar:
        break;
    }
    return QMessageBox::Ok;
}

// Qt's standard buttons read in English unless a translation is loaded; the program speaks Spanish.
void botonesEnEspanol(QMessageBox &caja)
{
    const std::pair<QMessageBox::StandardButton, const char *> textos[] = {{QMessageBox::Ok, "Aceptar"},
        {QMessageBox::Yes, "&Sí"}, {QMessageBox::No, "&No"}, {QMessageBox::Cancel, "Cancelar"}};
    // button() returns null for a standard button the box does not hold, so one table serves every
    // combination.
    for (const auto &[boton, texto] : textos) {
        if (QAbstractButton *b = caja.button(boton))
            b->setText(QString::fromUtf8(texto));
    }
}

// The program's messages break lines with carriage returns alone; Qt wants line feeds.
QString paraMostrar(QString texto)
{
    // The pairs go first: "a\r\nb" becomes one break, where replacing the single returns first
    // would leave two. "\r\r" still gives two breaks, that is, a blank line.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

} // namespace

QWidget *QtPrompts::padre() const
{
    // Another dialog may be open over m_padre; the new one must go over that dialog, not behind
    // it.
    if (QWidget *activa = QApplication::activeWindow())
        return activa;
    return m_padre;
}

void QtPrompts::mensaje(const QString &texto, const QString &titulo, Icono icono)
{
    QMessageBox caja(iconoQt(icono), titulo, paraMostrar(texto), QMessageBox::Ok, padre());
    botonesEnEspanol(caja);
    caja.exec();
}

Prompts::Respuesta QtPrompts::pregunta(
    const QString &texto, const QString &titulo, Icono icono, Botones botones, Respuesta porOmision)
{
    QMessageBox::StandardButtons qb;
    switch (botones) {
    case Botones::Aceptar:
        qb = QMessageBox::Ok;
        break;
    case Botones::SiNo:
        qb = QMessageBox::Yes | QMessageBox::No;
        break;
    case Botones::SiNoCancelar:
        qb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Botones::AceptarCancelar:
        qb = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    }
    QMessageBox caja(iconoQt(icono), titulo, paraMostrar(texto), qb, padre());
    botonesEnEspanol(caja);
    // Has no effect when the default asked for is not among the buttons shown.
    caja.setDefaultButton(botonQt(porOmision));
    // A Yes/No box has no cancel button, so Esc is tied to No.
    if (botones == Botones::SiNo)
        caja.setEscapeButton(QMessageBox::No);
    switch (caja.exec()) {
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::No:
        return Respuesta::No;
    case QMessageBox::Ok:
        return Respuesta::Aceptar;
    default:
        // Cancel, or a code that no case above names. A Yes/No question never answers Cancelar,
        // which its caller did not offer.
        return botones == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
    }
}

std::optional<QString> QtPrompts::entrada(const QString &texto, const QString &titulo, const QString &valor)
{
    // Tells an accepted empty text, returned as such, from a cancelled box, which gives nullopt.
    bool ok = false;
    const QString r = QInputDialog::getText(padre(), titulo, paraMostrar(texto), QLineEdit::Normal, valor, &ok);
    if (!ok)
        return std::nullopt;
    return r;
}

QString QtPrompts::abrirArchivo(const QString &titulo, const QString &carpeta, const QString &filtro)
{
    return eligeArchivo(padre(), titulo, carpeta, filtro, QFileDialog::ExistingFile);
}

QString QtPrompts::guardarArchivo(const QString &titulo, const QString &ruta, const QString &filtro)
{
    // The caller asks its own overwrite question.
    return eligeArchivo(padre(), titulo, ruta, filtro, QFileDialog::AnyFile, QFileDialog::AcceptSave,
        QFileDialog::DontConfirmOverwrite);
}

QString QtPrompts::elegirCarpeta(const QString &titulo, const QString &carpeta)
{
    return eligeArchivo(
        padre(), titulo, carpeta, {}, QFileDialog::Directory, QFileDialog::AcceptOpen, QFileDialog::ShowDirsOnly);
}

bool QtPrompts::elegirImpresora(QPrinter &impresora, int paginas)
{
    QPrintDialog dialogo(&impresora, padre());
    // The upper limit cannot fall under 1: a document of 0 pages gives the range 1 to 1.
    dialogo.setMinMax(1, std::max(1, paginas));
    return dialogo.exec() == QDialog::Accepted;
}
