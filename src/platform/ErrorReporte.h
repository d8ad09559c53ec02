#pragma once

#include <QString>
#include <exception>
#include <string>

// A report or an export that cannot be produced: a layout that does not exist, a parameter it lacks, a
// printer or a file that refuses the output. Screens show it as "numero texto", like ErrorBD.
class ErrorReporte : public std::exception {
public:
    ErrorReporte(int numero, QString texto);

    int numero() const { return m_numero; }
    const QString &texto() const { return m_texto; }
    QString numeroYTexto() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    int m_numero;
    QString m_texto;
    std::string m_what;
};

// Error numbers of the report and export layer.
namespace NumeroErrorReporte {
inline constexpr int ReporteInexistente = 50101; // no layout of that name
inline constexpr int Parametros = 50102; // the values given do not match the layout's parameters
inline constexpr int Impresora = 50103; // no printer, or the printer refused the job
inline constexpr int Archivo = 50104; // a file that cannot be written or replaced
inline constexpr int Libro = 50105; // the spreadsheet library refused the workbook
} // namespace NumeroErrorReporte
