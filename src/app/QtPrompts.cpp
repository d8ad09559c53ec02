#include "app/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <algorithm>

namespace {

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
    for (const auto &[boton, texto] : textos) {
        if (QAbstractButton *b = caja.button(boton))
            b->setText(QString::fromUtf8(texto));
    }
}

// The program's messages break lines with carriage returns alone; Qt wants line feeds.
QString paraMostrar(QString texto)
{
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

} // namespace

QWidget *QtPrompts::padre() const
{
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
    caja.setDefaultButton(botonQt(porOmision));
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
        return botones == Botones::SiNo ? Respuesta::No : Respuesta::Cancelar;
    }
}

std::optional<QString> QtPrompts::entrada(const QString &texto, const QString &titulo, const QString &valor)
{
    bool ok = false;
    const QString r = QInputDialog::getText(padre(), titulo, paraMostrar(texto), QLineEdit::Normal, valor, &ok);
    if (!ok)
        return std::nullopt;
    return r;
}

QString QtPrompts::abrirArchivo(const QString &titulo, const QString &carpeta, const QString &filtro)
{
    return QFileDialog::getOpenFileName(padre(), titulo, carpeta, filtro);
}

QString QtPrompts::guardarArchivo(const QString &titulo, const QString &ruta, const QString &filtro)
{
    // The caller asks its own overwrite question.
    return QFileDialog::getSaveFileName(padre(), titulo, ruta, filtro, nullptr, QFileDialog::DontConfirmOverwrite);
}

QString QtPrompts::elegirCarpeta(const QString &titulo, const QString &carpeta)
{
    return QFileDialog::getExistingDirectory(padre(), titulo, carpeta);
}

bool QtPrompts::elegirImpresora(QPrinter &impresora, int paginas)
{
    QPrintDialog dialogo(&impresora, padre());
    dialogo.setMinMax(1, std::max(1, paginas));
    return dialogo.exec() == QDialog::Accepted;
}
