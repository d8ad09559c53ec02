#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// Reading back what the program wrote, as a user's tools would see it.

// The text of a PDF file through pdftotext (-layout), one entry per page. Fails the test when pdftotext fails.
QStringList paginasDePdf(const QString &ruta);
// The names of the fonts a PDF file uses, as pdffonts lists them, without a subset's tag.
QStringList fuentesDePdf(const QString &ruta);

// Whether LibreOffice (soffice) is installed: the tests that open a letter as an office would skip without it.
bool libreOfficeInstalado();
// The text of a document as LibreOffice lays it out: converted to PDF by LibreOffice headless, with a profile of
// its own, and read back with paginasDePdf. Fails the test when the conversion fails.
QStringList paginasEnLibreOffice(const QString &ruta);

// One cell of a worksheet as the file holds it.
struct CeldaXlsx {
    enum class Tipo { Texto, Numero } tipo = Tipo::Texto;
    QString valor; // the text, or the number as written in the file
    bool negrita = false;
    int bordes = 0; // how many of left, right, top, bottom are thin lines
    QString formato; // the number format's code ("General", "#,##0", "dd/mm/yyyy")
    bool ajustaTexto = false; // a text longer than the column wraps inside it
    bool vacia = false; // a cell written for its format only, without a value
};

struct HojaXlsx {
    std::map<QString, CeldaXlsx> celdas; // by reference: "A1", "C4"
    std::map<int, double> anchos; // set column widths, columns from 1
    std::map<int, double> altos; // set row heights in points, rows from 1
    QString nombre; // the sheet's name in the workbook
    // Its page setup: landscape, and whether it is scaled to fit a number of pages across and down (0: as many
    // as it takes).
    bool horizontal = false;
    bool ajustaAPaginas = false;
    int paginasDeAncho = 1;
    int paginasDeAlto = 1;
    int escala = 100; // per cent, when it is not scaled to fit
    QString titulosDeImpresion; // the rows or columns printed on every page ("Hoja!$3:$3"), empty when none
    bool tiene(const QString &ref) const { return celdas.count(ref) > 0; }
    const CeldaXlsx &operator[](const QString &ref) const { return celdas.at(ref); }
};

// The first worksheet of an .xlsx file, opened with libzip and read with pugixml. Fails the test when the file
// is not a workbook.
HojaXlsx leeXlsx(const QString &ruta);

// The text form fields of a .docx file by name, each with the text of its result (a line break read as "\n"),
// in the order the document holds them. Fails the test when the file is not a .docx.
struct CampoDocx {
    QString nombre;
    QString resultado;
};
std::vector<CampoDocx> camposDocx(const QString &ruta);

// The text of a .docx file as a reader sees it: the text of its runs (field results included, field codes
// not), a line break read as "\n", one paragraph a line. Fails the test when the file is not a .docx.
QString textoDocx(const QString &ruta);
