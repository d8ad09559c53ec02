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

// One cell of a worksheet as the file holds it.
struct CeldaXlsx {
    enum class Tipo { Texto, Numero } tipo = Tipo::Texto;
    QString valor; // the text, or the number as written in the file
    bool negrita = false;
    int bordes = 0; // how many of left, right, top, bottom are thin lines
    QString formato; // the number format's code ("General", "#,##0", "dd/mm/yyyy")
};

struct HojaXlsx {
    std::map<QString, CeldaXlsx> celdas; // by reference: "A1", "C4"
    std::map<int, double> anchos; // set column widths, columns from 1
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
