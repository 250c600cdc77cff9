-- params: @Request1 varchar(20) = NULL, @Request2 varchar(20) = NULL, @Request3 varchar(20) = NULL, @Request4 varchar(20) = NULL, @Request5 varchar(20) = NULL, @Request6 varchar(20) = NULL, @Request7 varchar(20) = NULL, @Request8 varchar(20) = NULL, @Request9 varchar(20) = NULL, @Request10 varchar(20) = NULL, @Request11 varchar(20) = NULL, @Request12 varchar(20) = NULL, @Request13 varchar(20) = NULL, @Request14 varchar(20) = NULL, @Request15 varchar(20) = NULL, @Request16 varchar(20) = NULL, @Request17 varchar(20) = NULL, @Request18 varchar(20) = NULL, @Request19 varchar(20) = NULL, @Request20 varchar(20) = NULL, @Request21 varchar(20) = NULL, @Request22 varchar(20) = NULL, @Request23 varchar(20) = NULL, @Request24 varchar(20) = NULL, @Request25 varchar(20) = NULL, @Request26 varchar(20) = NULL, @Request27 varchar(20) = NULL, @Request28 varchar(20) = NULL, @Request29 varchar(20) = NULL, @Request30 varchar(20) = NULL
-- The saved results of the requests of a batch, request after request in the order given, each in
-- its field order. The callers close the list with one empty value, which names no request.
SELECT c.Result, c.NormalValue, c.RequestNum, c.Fields
FROM tbLabResultCustom c
WHERE c.RequestNum IN (@Request1, @Request2, @Request3, @Request4, @Request5, @Request6, @Request7, @Request8, @Request9, @Request10, @Request11, @Request12, @Request13, @Request14, @Request15, @Request16, @Request17, @Request18, @Request19, @Request20, @Request21, @Request22, @Request23, @Request24, @Request25, @Request26, @Request27, @Request28, @Request29, @Request30)
ORDER BY CASE c.RequestNum
              WHEN @Request1 THEN 1
              WHEN @Request2 THEN 2
              WHEN @Request3 THEN 3
              WHEN @Request4 THEN 4
              WHEN @Request5 THEN 5
              WHEN @Request6 THEN 6
              WHEN @Request7 THEN 7
              WHEN @Request8 THEN 8
              WHEN @Request9 THEN 9
              WHEN @Request10 THEN 10
              WHEN @Request11 THEN 11
              WHEN @Request12 THEN 12
              WHEN @Request13 THEN 13
              WHEN @Request14 THEN 14
              WHEN @Request15 THEN 15
              WHEN @Request16 THEN 16
              WHEN @Request17 THEN 17
              WHEN @Request18 THEN 18
              WHEN @Request19 THEN 19
              WHEN @Request20 THEN 20
              WHEN @Request21 THEN 21
              WHEN @Request22 THEN 22
              WHEN @Request23 THEN 23
              WHEN @Request24 THEN 24
              WHEN @Request25 THEN 25
              WHEN @Request26 THEN 26
              WHEN @Request27 THEN 27
              WHEN @Request28 THEN 28
              WHEN @Request29 THEN 29
              WHEN @Request30 THEN 30
         END,
         c.Seq;
