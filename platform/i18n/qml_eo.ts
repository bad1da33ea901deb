<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<!-- A translation the language list has no details for: it is left out of the list. -->
</TS>
