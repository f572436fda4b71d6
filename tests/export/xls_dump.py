"""Prints every sheet and cell of an .xls file as JSON, read by xlrd with
its formatting records, followed by whatever xlrd logged (warnings)."""
import io
import json
import sys

import xlrd

log = io.StringIO()
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=log)
sheets = []
for sheet in book.sheets():
    rows = []
    for r in range(sheet.nrows):
        row = [sheet.cell_value(r, c) for c in range(sheet.ncols)]
        while row and row[-1] == "":
            row.pop()
        rows.append(row)
    sheets.append({"name": sheet.name, "rows": rows})
json.dump({"sheets": sheets, "log": log.getvalue()}, sys.stdout, ensure_ascii=False)
