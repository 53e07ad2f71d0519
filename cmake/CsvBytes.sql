-- Checks the bytes of the CSV files in temp.CsvBytes (name, bytes) before they are imported, and prints
-- "<file>:<line>: <fault>" for each line that holds a NUL byte or bytes that are not UTF-8. sqlite3's import
-- would store such bytes as they stand, and ends a field at a NUL without a word ("a<NUL>b" arrives as
-- "a"). The engine's own reading of UTF-8 lets broken sequences through, so the bytes of every line that
-- is not plain ASCII are walked here, one row a byte.
WITH RECURSIVE
  lines(name, n, line, rest) AS (
    SELECT name, 0, NULL, CAST(bytes || x'0a' AS BLOB) FROM temp.CsvBytes
    UNION ALL
    SELECT name, n + 1, substr(rest, 1, instr(rest, x'0a') - 1), CAST(substr(rest, instr(rest, x'0a') + 1) AS BLOB)
    FROM lines WHERE length(rest) > 0),
  -- A row holds the byte b at pos (from 1; the seed row has none) of the line's hex text hx, and the state
  -- after the bytes before it: need continuation bytes still expected, the next one in lo..hi (so that no
  -- form is overlong, no surrogate and nothing above U+10FFFF passes), and the fault found, if any.
  walk(name, n, hx, pos, b, need, lo, hi, fault) AS (
    SELECT name, n, hex(line), 0, NULL, 0, 128, 191, NULL FROM lines
    WHERE n > 0 AND (instr(line, x'00') > 0 OR CAST(line AS TEXT) GLOB '*[^' || char(1) || '-' || char(127) || ']*')
    UNION ALL
    SELECT name, n, hx, pos + 1,
      (instr('0123456789ABCDEF', substr(hx, 2 * pos + 1, 1)) - 1) * 16
        + instr('0123456789ABCDEF', substr(hx, 2 * pos + 2, 1)) - 1,
      CASE WHEN b IS NULL THEN 0 WHEN need > 0 THEN need - 1
           WHEN b BETWEEN 194 AND 223 THEN 1 WHEN b BETWEEN 224 AND 239 THEN 2 WHEN b BETWEEN 240 AND 244 THEN 3
           ELSE 0 END,
      CASE WHEN need = 0 AND b = 224 THEN 160 WHEN need = 0 AND b = 240 THEN 144 ELSE 128 END,
      CASE WHEN need = 0 AND b = 237 THEN 159 WHEN need = 0 AND b = 244 THEN 143 ELSE 191 END,
      CASE WHEN b = 0 THEN 'a NUL byte'
           WHEN need > 0 AND b NOT BETWEEN lo AND hi THEN 'bytes that are not UTF-8'
           WHEN need = 0 AND b >= 128 AND b NOT BETWEEN 194 AND 244 THEN 'bytes that are not UTF-8' END
    FROM walk WHERE pos <= length(hx) / 2 AND fault IS NULL)
SELECT DISTINCT name || ':' || n || ': ' || coalesce(fault, 'bytes that are not UTF-8') FROM walk
WHERE fault IS NOT NULL OR (pos > length(hx) / 2 AND need > 0)
ORDER BY name, n;
DROP TABLE temp.CsvBytes;
